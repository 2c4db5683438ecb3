// The main window's menu commands and the opening of its toolbar.
#include "mainwindow/WindowLayoutEditor.h"

#include "app/LayoutPreferences.h"
#include "app/Alerts.h"
#include "app/BundlePictures.h"
#include "app/FileTypes.h"
#include "app/MenuBars.h"
#include "app/Messages.h"
#include "app/ModuleGlobals.h"
#include "app/PreferredText.h"
#include "checkface/BackBox.h"
#include "checkface/CCPersCheck.h"
#include "checkface/MovingTextField.h"
#include "framework/app/Beep.h"
#include "framework/app/Dialogs.h"
#include "framework/app/MenuItem.h"
#include "framework/core/TextFunctions.h"
#include "layout/LayoutFile.h"
#include "mainwindow/AccountMenus.h"
#include "mainwindow/MainWindowModule.h"
#include "mainwindow/MainWindowLetter.h"
#include "mainwindow/ToolbarLayoutEditor.h"
#include "app/PageSetup.h"
#include "print/PrintQueueRun.h"
#include "print/WindowPrintQueue.h"
#include "register/RegisterModule.h"
#include "windows/WindowPreferences.h"

namespace {

// Ties the window's menu items to their actions and carries these out on the check faces, the
// preferences, the register and layout files. The picture toggles store their state as text, which
// PrefIsTrue reads back with a missing key counting as false, and SetPictureCaptions then rewords
// their items. CCPersonalCheck, when set, is a second face that several commands use instead of,
// or along with, the window's own. Opening the toolbar fills in its account, queue and position
// items and ends by loading the current letter, so letter must be set by then.
bool PrefIsTrue(const QString& key)
{
    const auto& prefs = ModuleGlobals::Prefs;
    return prefs->HasKey(key) && TextEquals(prefs->Value(key), QStringLiteral("true"));
}

} // namespace

// The lambdas hold a bare this, so they may run only while the window exists.
void WindowLayoutEditor::AddMenuHandlers()
{
    AddMenuHandler(QStringLiteral("EditAddPictureBox"), [this] { return _EditAddPictureBox_Action(); });
    AddMenuHandler(QStringLiteral("FilePageSetup"), [this] { return _FilePageSetup_Action(); });
    AddMenuHandler(QStringLiteral("EditRemoveBackPicture"), [this] { return _EditRemoveBackPicture_Action(); });
    AddMenuHandler(QStringLiteral("EditMakePicturesWhiteTransparent"),
                   [this] { return _EditMakePicturesWhiteTransparent_Action(); });
    AddMenuHandler(QStringLiteral("ApplicationPreferences"), [this] { return _ApplicationPreferences_Action(); });
    AddMenuHandler(QStringLiteral("EditFainterBackPicture"), [this] { return _EditFainterBackPicture_Action(); });
    AddMenuHandler(QStringLiteral("WindowManagePrintQueue"), [this] { return _WindowManagePrintQueue_Action(); });
    AddMenuHandler(QStringLiteral("FileBackupRecords"), [this] { return _FileBackupRecords_Action(); });
    AddMenuHandler(QStringLiteral("FileLoadRecords"), [this] { return _FileLoadRecords_Action(); });
    AddMenuHandler(QStringLiteral("FilePrinte"), [this] { return _FilePrinte_Action(); });
    // The comma drops the call's result and returns true. The member letter is read when the item
    // is chosen, not here, so it may be set after the handlers are added.
    AddMenuHandler(QStringLiteral("FileOpenLetter"), [this] { return letter->Open(), true; });
    AddMenuHandler(QStringLiteral("FileSaveLetter"), [this] { return letter->Save(), true; });
    AddMenuHandler(QStringLiteral("FileLoadTemplate"), [this] { return letter->LoadTemplate(), true; });
    AddMenuHandler(QStringLiteral("FileNewLetter"), [this] { return letter->New(), true; });
    AddMenuHandler(QStringLiteral("FileLoadLayout"), [this] { return _FileLoadLayout_Action(); });
    AddMenuHandler(QStringLiteral("FileSaveLayout"), [this] { return _FileSaveLayout_Action(); });
}

void WindowLayoutEditor::SetPictureCaptions()
{
    // The bar the window shows once it is open.
    MenuItem* edit = MainMenuBarQuillmark::Instance().Child(QStringLiteral("EditMenu"));
    if (!ModuleGlobals::Prefs || !edit)
        return;
    // The caption names what the next choice will do: while "true" is stored, the item offers to
    // keep white opaque. Without the key the caption is left alone.
    if (ModuleGlobals::Prefs->HasKey(QStringLiteral("MakePicturesWhiteTransparent")))
        edit->Child(QStringLiteral("EditMakePicturesWhiteTransparent"))->SetText(PrefIsTrue(QStringLiteral("MakePicturesWhiteTransparent"))
                                                    ? Messages::KeepPicturesWhiteOpaque()
                                                    : Messages::MakePicturesWhiteTransparent());
    if (ModuleGlobals::Prefs->HasKey(QStringLiteral("FainterBackPicture")))
        edit->Child(QStringLiteral("EditFainterbackpicture"))->SetText(PrefIsTrue(QStringLiteral("FainterBackPicture"))
                                                  ? Messages::FainterBackPictureNot()
                                                  : Messages::FainterBackPicture());
}

bool WindowLayoutEditor::_ApplicationPreferences_Action()
{
    WindowPreferences::Instance()->ShowModal();
    return true;
}

bool WindowLayoutEditor::_EditAddPictureBox_Action()
{
    // The box goes to one face only: the personal check if there is one, else the window's own.
    if (CCPersonalCheck)
        CCPersonalCheck->AddPictureBox();
    else
        AddPictureBox();
    return true;
}

bool WindowLayoutEditor::_FilePageSetup_Action()
{
    ModuleGlobals::ensurePageSetup(true);
    return true;
}

bool WindowLayoutEditor::_WindowManagePrintQueue_Action()
{
    // A running queue is not opened for managing; a beep answers instead. If Instance gives null,
    // nothing happens.
    if (PrintModule::PrintQueueRunning())
        Beep();
    else if (WindowPrintQueue* window = WindowPrintQueue::Instance())
        window->ShowModal();
    return true;
}

bool WindowLayoutEditor::_EditRemoveBackPicture_Action()
{
    // The cast gives both branches the common base type; without it the conditional would have two
    // unrelated classes and not compile.
    CheckFace& face = CCPersonalCheck ? static_cast<CheckFace&>(*CCPersonalCheck) : *this;
    face.BackBox1->Image = nullptr;
    face.BackBox1->Invalidate(true);
    const QString key = face.BackBox1->PictureKey();
    // Clearing the image alone would leave the picture's entry in the preferences, so the entry
    // under the box's own key goes too.
    if (ModuleGlobals::Prefs->HasKey(key))
        ModuleGlobals::Prefs->Remove(key);
    return true;
}

bool WindowLayoutEditor::_EditMakePicturesWhiteTransparent_Action()
{
    // With no key stored this is false, so the first choice turns the setting on.
    const bool on = PrefIsTrue(QStringLiteral("MakePicturesWhiteTransparent"));
    ModuleGlobals::Prefs->Value(QStringLiteral("MakePicturesWhiteTransparent"),
                                on ? QStringLiteral("false") : QStringLiteral("true"));
    // Has to follow the store above, since the captions are worked out from the stored value.
    SetPictureCaptions();
    Invalidate();
    if (CCPersonalCheck)
        CCPersonalCheck->Invalidate();
    return true;
}

bool WindowLayoutEditor::_EditFainterBackPicture_Action()
{
    const bool on = PrefIsTrue(QStringLiteral("FainterBackPicture"));
    ModuleGlobals::Prefs->Value(QStringLiteral("FainterBackPicture"),
                                on ? QStringLiteral("False") : QStringLiteral("True"));
    // Both faces are redrawn, the personal check only if it exists, and after the new value is
    // stored.
    Invalidate();
    if (CCPersonalCheck)
        CCPersonalCheck->Invalidate();
    SetPictureCaptions();
    return true;
}

bool WindowLayoutEditor::_FileBackupRecords_Action()
{
    const FolderItem file = GetSaveFolderItem({}, QStringLiteral("VellumarFile.csv"));
    if (!file.IsNull())
        RegisterModule::BackupRecordsCSV(file);
    return true;
}

bool WindowLayoutEditor::_FileLoadRecords_Action()
{
    const FolderItem file = GetOpenFolderItem({});
    // Leaving the dialog without a file returns false and keeps the records as they are.
    if (file.IsNull())
        return false;
    RegisterModule::LoadRecordsReplacing(file, RegisterModule::RecordsForm::Backup);
    return true;
}

bool WindowLayoutEditor::_FilePrinte_Action()
{
    // A preference that gives no value counts as not personal.
    const bool personal = ModuleGlobals::PersonalPreference(*ModuleGlobals::Prefs).value_or(false);
    // An amount on the window's own check is enough. The personal check counts only when it is
    // preferred and exists: with 0 cents here and 2500 there, the command prints if the preference
    // is on and shows the alert if it is off. The pointer test must stay before the access.
    const bool printable = TheCheck().cents > 0
        || (personal && CCPersonalCheck && CCPersonalCheck->TheCheck().cents > 0);
    if (printable)
        workflow.Print();
    else
        Alerts::Show(Messages::PleaseFillUpTheCheck());
    return true;
}

bool WindowLayoutEditor::_FileLoadLayout_Action()
{
    const FolderItem file = GetOpenFolderItem({TabSeparatedFileType()});
    // A cancelled dialog or a file that is gone leaves the present layout untouched.
    if (file.IsNull() || !file.Exists())
        return true;
    ApplyLayoutFile(file);
    return true;
}

bool WindowLayoutEditor::_FileSaveLayout_Action()
{
    // A slash would separate folders in a path, so a date text of the form a/b/c gives
    // Check_Layout_a-b-c.tsv.
    const QString name = QStringLiteral("Check_Layout_")
        + ReplaceAll(ModuleGlobals::FormatDate(), QStringLiteral("/"), QStringLiteral("-")) + QStringLiteral(".tsv");
    const FolderItem file = GetSaveFolderItem({TabSeparatedFileType()}, name);
    LayoutModule::SaveLayoutFile(file, this);
    return true;
}

// The toolbar -------------------------------------------------------------------

void WindowLayoutEditor::ToolbarLayoutEditor1_Open()
{
    ToolbarLayoutEditor& tb = *ToolbarLayoutEditor1;
    MainWindowModule::AccountToolButton = tb.ToolItemBank;
    tb.ToolItemBank->SetCaption(ModuleGlobals::CurrentAccount());
    // With an empty queue the item keeps the caption it was built with.
    if (!ModuleGlobals::PrintQueue.isEmpty())
        updateBadge();
    AccountMenus::Rebuild();

    // The member owns the menu and the toolbar item gets a bare pointer, so the menu has to live
    // as long as the item uses it.
    positionMenu = std::make_unique<MenuItem>();
    // The order matches the numbers Printe reads from CheckPosition: 0 is the top, 1 and 2 lie one
    // and two check heights further down, and 3 stands for three checks.
    for (const QString& entry : {Messages::BlankOneCheckTop(), Messages::BlankOneCheckMiddle(),
                                 Messages::BlankOneCheckBottom(), Messages::BlankThreeChecks()})
        positionMenu->Append(new MenuItem(entry));
    tb.ToolItemPosition->SetDropDownMenu(positionMenu.get());

    auto& prefs = *ModuleGlobals::Prefs;
    // Stores the top position when none was chosen yet, so that the line below has a value to
    // show.
    if (!prefs.HasKey(QStringLiteral("CheckPosition")))
        prefs.Value(QStringLiteral("CheckPosition"), QStringLiteral("0"));
    ShowCheckPosition(prefs.Value(QStringLiteral("CheckPosition")));
    letter->LoadCurrent();
}
