#pragma once
// The letter the main window holds below the check: the letter editor's
// window embedded in it, the letter's print margins, the letter kept from
// the last run or named by "Currentletter", and the letter commands (New,
// Open and Save Letter, Load Template). A command that would replace a
// letter holding changes that are in no file of the user's asks first.
#include <memory>

class LetterFormattedText;
class Window;
class winMain;

class MainWindowLetter
{
public:
    // Embeds the letter editor in the host, below the check, locked to the
    // host's right and bottom.
    explicit MainWindowLetter(Window& host);

    winMain& Editor() const { return *editor; }
    LetterFormattedText& Text() const;

    // The editor fills the host below the check (the host's height was set
    // while it was hidden, which no lock follows): from the check's bottom
    // edge `checkBottom` when the check is taller than the face's design,
    // so that nothing of it (its MICR line) lies under the letter.
    void FitBelowCheck(int checkBottom);
    // The letter's print margins from the preferences, within the page.
    void TakeMargins();
    // The letter named by "Currentletter", when there is one.
    void LoadCurrent();
    // The letter kept from the last run ("DefaultLetter.rtf"), in place of
    // the current one: what it holds may be in no file of the user's.
    void LoadKept();
    // Keeps the letter for the next run (the window closes).
    void Keep();

    // The letter commands.
    void Open();
    void Save();
    void LoadTemplate();
    void New();

private:
    // Before the letter is replaced: changes that are in no file of the
    // user's are saved, discarded or kept, as the user answers. False
    // keeps the letter (Cancel, or a save that did not happen).
    bool MayBeReplaced();
    // Save Letter: into the file the user chooses; false when none was
    // chosen or it could not be written.
    bool SaveAs();

    Window& host;
    winMain* editor = nullptr;
};
