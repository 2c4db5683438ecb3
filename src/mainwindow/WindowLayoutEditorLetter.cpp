// The main window's letter: the letter editor below the check, its print
// margins, and the letter menu items (New, Open and Save Letter, Load
// Template).
#include "app/FileTypes.h"
#include "app/Messages.h"
#include "app/ModuleGlobals.h"
#include "app/ResourcesFolder.h"
#include "framework/app/Dialogs.h"
#include "app/DropQuestion.h"
#include "framework/core/TextFunctions.h"
#include "framework/io/SpecialFolder.h"
#include "framework/ui/ContainerControl.h"
#include "letter/LetterFormattedText.h"
#include "letter/LetterStorage.h"
#include "letter/WindowMargins.h"
#include "letter/winMain.h"
#include "mainwindow/WindowLayoutEditor.h"

#include <algorithm>

namespace {

// Embeds a letter editor in the main window and moves letters between it, .rtf files and the
// preferences. Commands that replace the text first pass LetterMayBeReplaced, which may save
// through SaveLetterAs, and mark the new text as filed once it is in. The methods share winMain1,
// so CreateLetterEditor has to run before them; LoadCurrentLetter alone tests it for null. The
// open and save dialogs share one remembered folder, and the path of an opened letter is kept
// under a second key.
const QString InitialDirectoryKey = QStringLiteral("InitialDirectory");
const QString CurrentLetterKey = QStringLiteral("Currentletter");

// Where the letter dialogs open: the folder last used for a letter, else
// the user's documents, else the home folder. A folder that does not exist
// (any more) is never offered: the dialog would take its name for the file's.
FolderItem InitialDirectory()
{
    auto& prefs = *ModuleGlobals::Prefs;
    if (prefs.HasKey(InitialDirectoryKey)) {
        const FolderItem used(prefs.Value(InitialDirectoryKey));
        if (used.Directory())
            return used;
    }
    const FolderItem documents = SpecialFolder::Documents();
    return documents.Directory() ? documents : SpecialFolder::UserHome();
}

// Stores the parent folder, not the file: a letter at /a/b/c.rtf leaves /a/b for the next dialog.
// Callers test the file for null first.
void RememberDirectory(const FolderItem& file)
{
    ModuleGlobals::Prefs->Value(InitialDirectoryKey, file.Parent().ShellPath());
}

} // namespace

void WindowLayoutEditor::CreateLetterEditor()
{
    winMain1 = new winMain;
    winMain1->SetName(QStringLiteral("winMain1"));
    winMain1->SetHasBackColor(true);
    winMain1->SetBackColor(Color::RGB(0xCC, 0xCC, 0xCC));
    // The size given here is only a start value: FitLetterEditor keeps the host's left and top and
    // computes width and height anew from the window.
    EmbeddedWindowControl* host = winMain1->EmbedWithin(this, 0, 378, 918, 342);
    host->LockRight = true;
    host->LockBottom = true;
}

void WindowLayoutEditor::FitLetterEditor()
{
    RectControl* host = winMain1->Host();
    // With the top at 378, a window 700 high gives a height of 322; one 300 high would give -78,
    // which becomes 0.
    host->SetBounds(host->Left(), host->Top(), Width() - host->Left(), std::max(0, Height() - host->Top()));
    winMain1->FitEditor();
}

void WindowLayoutEditor::TakeLetterMargins()
{
    auto& prefs = *ModuleGlobals::Prefs;
    auto margin = [&prefs](const char* key, float missing) {
        const QString name = QString::fromLatin1(key);
        return prefs.HasKey(name) ? float(Val(prefs.Value(name))) : missing;
    };
    float left = margin("myLeftMargin", 0.5f);
    float top = margin("myTopMargin", 0.0f);
    float right = margin("myRightMargin", 0.5f);
    float bottom = margin("myBottomMargin", 0.0f);
    // The clamp has to come before the copies below, so that the letter receives the adjusted
    // values and not the raw preferences.
    WindowMargins::ClampToPage(left, top, right, bottom);
    LetterFormattedText& letter = *winMain1->ft1();
    letter.myLeftMargin = left;
    letter.myTopMargin = top;
    letter.myRightMargin = right;
    letter.myBottomMargin = bottom;
}

void WindowLayoutEditor::LoadCurrentLetter()
{
    auto& prefs = *ModuleGlobals::Prefs;
    // Without a key, with an empty path or with a missing file the text stays as it is. The key is
    // kept too, so a file that is back later is tried again.
    if (!winMain1 || !prefs.HasKey(CurrentLetterKey))
        return;
    const QString path = prefs.Value(CurrentLetterKey);
    if (path.isEmpty())
        return;
    const FolderItem file(path);
    if (file.Exists() && ModuleGlobals::LoadLetter(*winMain1->ft1(), file))
        winMain1->MarkFiled();
}

void WindowLayoutEditor::LoadKeptLetter()
{
    if (!ModuleGlobals::LoadDefaultLetter(*winMain1->ft1()))
        winMain1->MarkFiled(); // the current letter, or an empty one
}

bool WindowLayoutEditor::LetterMayBeReplaced()
{
    if (!winMain1->HasUnfiledChanges())
        return true;
    switch (DropQuestion::Ask(Messages::LetterHasUnsavedChanges(), Messages::LetterUnsavedExplanation(),
                              Messages::SaveButton(), Messages::DiscardButton())) {
    case DropQuestion::Answer::PutAway:
        // Saving permits the replacement only when it succeeded: a cancelled dialog or a failed
        // write returns false and the text stays.
        return SaveLetterAs();
    case DropQuestion::Answer::Drop:
        return true;
    case DropQuestion::Answer::GoBack:
        break;
    }
    return false;
}

bool WindowLayoutEditor::_FileOpenLetter_Action()
{
    // Answering with Drop deletes nothing yet: if the file dialog is then cancelled, the letter is
    // still there and still counts as unsaved.
    if (!LetterMayBeReplaced())
        return true;
    const FolderItem file =
        DialogService::Current().OpenFile(Messages::OpenLetter(), {LetterFileTypes::Letter()}, InitialDirectory());
    if (file.IsNull())
        return true;
    RememberDirectory(file);
    // A letter that could not be read is no current letter to show next time.
    if (ModuleGlobals::LoadLetter(*winMain1->ft1(), file)) {
        ModuleGlobals::Prefs->Value(CurrentLetterKey, file.ShellPath());
        winMain1->MarkFiled();
    }
    return true;
}

bool WindowLayoutEditor::_FileSaveLetter_Action()
{
    SaveLetterAs();
    return true;
}

bool WindowLayoutEditor::SaveLetterAs()
{
    FolderItem file = DialogService::Current().SaveFile(Messages::SaveLetter(), {LetterFileTypes::Letter()},
                                                        QStringLiteral("Letter"), InitialDirectory());
    if (file.IsNull())
        return false;
    RememberDirectory(file);
    // Only the last four characters count, in either case: "Rent.RTF" stays, "Rent" becomes
    // "Rent.rtf" and "Rent.doc" becomes "Rent.doc.rtf".
    if (file.Name().right(4).compare(QLatin1String(".rtf"), Qt::CaseInsensitive) != 0)
        file = file.Parent().Child(file.Name() + QStringLiteral(".rtf"));
    if (!ModuleGlobals::SaveLetter(*winMain1->ft1(), file))
        return false;
    winMain1->MarkFiled();
    return true;
}

bool WindowLayoutEditor::_FileLoadTemplate_Action()
{
    const FolderItem file = ResourcesFolder().Child(QStringLiteral("Template.rtf"));
    // The file is looked for first, so nobody is asked about unsaved changes for a template that
    // is not there.
    if (!file.Exists() || !LetterMayBeReplaced())
        return true;
    // The template is the program's own file: nothing of it is lost.
    if (ModuleGlobals::LoadLetter(*winMain1->ft1(), file))
        winMain1->MarkFiled();
    return true;
}

bool WindowLayoutEditor::_FileNewLetter_Action()
{
    if (!LetterMayBeReplaced())
        return true;
    winMain1->ft1()->setRTF(QByteArray());
    winMain1->MarkFiled();
    // With the path forgotten, LoadCurrentLetter finds no key and does not bring the former letter
    // back.
    if (ModuleGlobals::Prefs->HasKey(CurrentLetterKey))
        ModuleGlobals::Prefs->Remove(CurrentLetterKey);
    return true;
}
