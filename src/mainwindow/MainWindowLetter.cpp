/*
 * Embeds a letter editor in the main window below the check, and loads, saves and replaces its
 * text. The editor carries one mark, whether its text is filed, and the commands that replace the
 * letter on the user's order pass through MayBeReplaced first, which reads that mark. Whoever
 * loads or writes the text successfully then sets the mark, after the text is in place. The
 * preferences hold what outlives a command: the folder last used, the path of the current letter
 * and the margins.
 */
#include "mainwindow/MainWindowLetter.h"

#include "app/DropQuestion.h"
#include "app/FileTypes.h"
#include "app/Messages.h"
#include "app/ModuleGlobals.h"
#include "app/ResourcesFolder.h"
#include "framework/app/Dialogs.h"
#include "framework/core/TextFunctions.h"
#include "framework/io/SpecialFolder.h"
#include "framework/ui/ContainerControl.h"
#include "framework/ui/Window.h"
#include "letter/LetterFormattedText.h"
#include "letter/LetterStorage.h"
#include "letter/WindowMargins.h"
#include "letter/winMain.h"

#include <algorithm>

namespace {

const QString InitialDirectoryKey = QStringLiteral("InitialDirectory");
const QString CurrentLetterKey = QStringLiteral("Currentletter");

// Where the letter dialogs open: the folder last used for a letter, else
// the user's documents, else the home folder. A folder that does not exist
// (any more) is never offered: the dialog would take its name for the file's.
FolderItem InitialDirectory()
{
    auto& prefs = *ModuleGlobals::Prefs;
    if (prefs.HasKey(InitialDirectoryKey)) {
        FolderItem used(prefs.Value(InitialDirectoryKey));
        if (used.Directory())
            return used;
    }
    const FolderItem documents = SpecialFolder::Documents();
    return documents.Directory() ? documents : SpecialFolder::UserHome();
}

void RememberDirectory(const FolderItem& file)
{
    ModuleGlobals::Prefs->Value(InitialDirectoryKey, file.Parent().ShellPath());
}

// Where the letter begins as the face was designed: under a standard
// check of 252 points.
constexpr int DesignedTop = 378;

} // namespace

MainWindowLetter::MainWindowLetter(Window& host)
    : host(host)
{
    editor = new winMain;
    editor->SetName(QStringLiteral("winMain1"));
    editor->SetHasBackColor(true);
    editor->SetBackColor(Color::RGB(0xCC, 0xCC, 0xCC));
    // The frame starts at the designed place; the two locks tie its right and bottom edges to the
    // window's. FitBelowCheck later sets the bounds outright.
    EmbeddedWindowControl* frame = editor->EmbedWithin(&host, 0, DesignedTop, 918, 342);
    frame->LockRight = true;
    frame->LockBottom = true;
}

LetterFormattedText& MainWindowLetter::Text() const
{
    return *editor->ft1();
}

void MainWindowLetter::FitBelowCheck(int checkBottom)
{
    RectControl* frame = editor->Host();
    // The letter never rises above its designed top, but a taller check pushes it down: a check
    // ending at 300 leaves the top at 378, one ending at 420 moves it to 420. In a window 720 high
    // the frame is then 300 high, and a check reaching past the window's bottom gives height 0,
    // not a negative one.
    const int top = std::max(DesignedTop, checkBottom);
    frame->SetBounds(frame->Left(), top, host.Width() - frame->Left(), std::max(0, host.Height() - top));
    editor->FitEditor();
}

void MainWindowLetter::TakeMargins()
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
    // The four margins are clamped together before the letter receives any of them, since they
    // come from preferences that may hold any number.
    WindowMargins::ClampToPage(left, top, right, bottom);
    LetterFormattedText& letter = Text();
    letter.myLeftMargin = left;
    letter.myTopMargin = top;
    letter.myRightMargin = right;
    letter.myBottomMargin = bottom;
}

void MainWindowLetter::LoadCurrent()
{
    auto& prefs = *ModuleGlobals::Prefs;
    if (!prefs.HasKey(CurrentLetterKey))
        return;
    const QString path = prefs.Value(CurrentLetterKey);
    if (path.isEmpty())
        return;
    const FolderItem file(path);
    // A file that is gone or cannot be read leaves the editor and its mark as they were, and the
    // preference stays, so the same path is tried again at the next call.
    if (file.Exists() && LetterModule::LoadLetter(Text(), file))
        editor->MarkFiled();
}

void MainWindowLetter::LoadKept()
{
    // A kept letter that loads is not marked as filed, so it can still be asked about. Otherwise
    // the text already in the editor is marked, so LoadCurrent belongs before this call.
    if (!LetterModule::LoadDefaultLetter(Text()))
        editor->MarkFiled(); // the current letter, or an empty one
}

void MainWindowLetter::Keep()
{
    // Keeping is not filing: the mark stays untouched, and unfiled changes still raise the
    // question.
    LetterModule::SaveDefaultLetter(Text());
}

bool MainWindowLetter::MayBeReplaced()
{
    if (!editor->HasUnfiledChanges())
        return true;
    switch (DropQuestion::Ask(Messages::LetterHasUnsavedChanges(), Messages::LetterUnsavedExplanation(),
                              Messages::SaveButton(), Messages::DiscardButton())) {
    case DropQuestion::Answer::PutAway:
        // A cancelled dialog or a failed write returns false here, so the caller leaves the letter
        // alone.
        return SaveAs();
    case DropQuestion::Answer::Drop:
        return true;
    case DropQuestion::Answer::GoBack:
        break;
    }
    return false;
}

void MainWindowLetter::Open()
{
    // Asked before the file dialog: cancelling that dialog after choosing to discard still leaves
    // the letter in the editor, unfiled as before.
    if (!MayBeReplaced())
        return;
    const FolderItem file =
        DialogService::Current().OpenFile(Messages::OpenLetter(), {LetterFileTypes::Letter()}, InitialDirectory());
    if (file.IsNull())
        return;
    RememberDirectory(file);
    // A letter that could not be read is no current letter to show next time.
    if (LetterModule::LoadLetter(Text(), file)) {
        ModuleGlobals::Prefs->Value(CurrentLetterKey, file.ShellPath());
        editor->MarkFiled();
    }
}

void MainWindowLetter::Save()
{
    SaveAs();
}

bool MainWindowLetter::SaveAs()
{
    FolderItem file = DialogService::Current().SaveFile(Messages::SaveLetter(), {LetterFileTypes::Letter()},
                                                        QStringLiteral("Letter"), InitialDirectory());
    if (file.IsNull())
        return false;
    RememberDirectory(file);
    // The ending is compared without regard to case: "Letter" becomes "Letter.rtf", "Note.RTF"
    // stays, and "Note.txt" becomes "Note.txt.rtf".
    if (file.Name().right(4).compare(QLatin1String(".rtf"), Qt::CaseInsensitive) != 0)
        file = file.Parent().Child(file.Name() + QStringLiteral(".rtf"));
    if (!LetterModule::SaveLetter(Text(), file))
        return false;
    editor->MarkFiled();
    return true;
}

void MainWindowLetter::LoadTemplate()
{
    const FolderItem file = ResourcesFolder().Child(QStringLiteral("Template.rtf"));
    // Existence is tested first, so a missing template raises no question about unsaved changes.
    if (!file.Exists() || !MayBeReplaced())
        return;
    // The template is the program's own file: nothing of it is lost.
    if (LetterModule::LoadLetter(Text(), file))
        editor->MarkFiled();
}

void MainWindowLetter::New()
{
    if (!MayBeReplaced())
        return;
    Text().setRTF(QByteArray());
    editor->MarkFiled();
    // Without the path, LoadCurrent returns early and does not bring the former letter back.
    if (ModuleGlobals::Prefs->HasKey(CurrentLetterKey))
        ModuleGlobals::Prefs->Remove(CurrentLetterKey);
}
