#pragma once
// The letter editor: a container with the word-processing control ft1
// that holds the letter, its two scrollbars, the formatting bar along its
// top and the button of the letter's print margins. It is the editor's
// host: it keeps the formatting bar in step with the selection (at once
// after a caret move, two seconds after the last key, text or selection
// change), and gives the editor the page margins of the preferences.
//
// The rest of the program reaches the letter as ft1(): the main window
// loads, saves and clears letters through its RTF, the print engine
// prints it with the check. The container's own document operations
// (Save, Handle_Print) write XML, RTF or plain text, as msType says.
#include "framework/core/Timer.h"
#include "framework/io/FolderItem.h"
#include "framework/ui/ContainerControl.h"
#include "letter/itrFont.h"

#include <memory>

class FTScrollbar;
class LetterFormattedText;
class PrinterSetup;
class PushButton;
class ccFormatting;

class winMain : public ContainerControl, public itrFont
{
public:
    winMain();
    ~winMain() override;
    QString typeName() const override { return QStringLiteral("winMain"); }

    LetterFormattedText* ft1() const { return mFt1; }
    FTScrollbar* vScroll() const { return mVScroll; }
    FTScrollbar* hScroll() const { return mHScroll; }
    Timer& Timer1() { return mTimer1; }
    ccFormatting* ccFormatting1() const { return mFormatting; }
    PushButton* PushButton1() const { return mPushButton1; }

    // The form Save writes ("XML", "RTF", anything else plain text) and the
    // file it wrote last.
    QString msType;
    FolderItem mF;
    // The letter changed since it was last opened or saved here.
    bool ContentsChanged = false;
    // How many text changes the editor has reported: a reader that
    // remembers it can tell whether the letter changed since.
    quint64 TextChanges = 0;
    // Whether the letter holds changes that are in no file of the user's
    // (the default letter is the program's own copy): replacing the letter
    // would lose them.
    bool HasUnfiledChanges() const;
    // The letter as it is now is in a file of the user's (opened from it or
    // saved into it), or comes from the program's own files.
    void MarkFiled() { filedChanges = TextChanges; }

    // Refreshes the formatting bar from the editor's selection; a busy
    // editor (wait cursor) is skipped and a failure is dropped.
    void UpdateInspector();
    void SetFont(const QString& name) override;
    // Places the editor 2 pixels inside the container's left and right
    // edges, 25 below its top and 1 above its bottom, as its locks would;
    // for sizes set while the window is hidden, which no lock follows.
    void FitEditor();
    void CreateDocument() {}

    // Document operations.
    bool Save();
    void Handle_Print();
    const PrinterSetup* getPrinter() const;

    // Event handlers.
    void ft1_Open();
    void ft1_HyperlinkClick(const QString& link);
    void Timer1_Action();
    void PushButton1_Action();
    void Event_Open() override;
    void Event_Resizing() override;
    void Event_Resized() override;
    void Event_Paint(Graphics& g) override;

private:
    void CreateControls();
    void AddMenuHandlers();
    // Fires the refresh once, two seconds after the latest restart.
    void RestartTimer();
    // Writes the document in the form msType names into mF.
    bool WriteDocument();

    quint64 filedChanges = 0;
    LetterFormattedText* mFt1 = nullptr;
    FTScrollbar* mVScroll = nullptr;
    Timer mTimer1;
    ccFormatting* mFormatting = nullptr;
    PushButton* mPushButton1 = nullptr;
    FTScrollbar* mHScroll = nullptr;
};
