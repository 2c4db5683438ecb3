/*
 * Runs the program's main window as a single instance and links its menu commands to the records,
 * page setup and picture preferences. Instance creates and opens the window; Event_Open then binds
 * the menu handlers, sets the menu bar and restores the saved position. The picture commands store
 * their state in ModuleGlobals::Prefs, and SetPictureCaptions reads it back to word the menu
 * items. Event_CancelClose saves the position and starts the quit, after which Instance creates no
 * further window.
 */
#include "checkface/WindowLayoutEditor.h"

#include "app/App.h"
#include "app/MenuBars.h"
#include "app/Messages.h"
#include "app/ModuleGlobals.h"
#include "app/QuitTimer.h"
#include "app/ToolbarCaptions.h"
#include "framework/app/Dialogs.h"
#include "framework/app/MessageDialog.h"
#include "register/RegisterModule.h"
#include "workflow/ToolbarLayoutEditor.h"

namespace {

// Returns a reference to the one stored pointer, so Instance, Peek, the destructor and the close
// callback all read and change the same variable.
WindowLayoutEditor*& SingleInstance()
{
    static WindowLayoutEditor* instance = nullptr;
    return instance;
}

// True once the framework is shutting down or the App's QuitForGood flag is set. Without a current
// App only the first test counts.
bool QuittingForGood()
{
    const App* app = App::Current();
    return Application::ShuttingDown() || (app && app->QuitForGood);
}

// Ignores case because the two picture commands write differently: one stores "true", the other
// "True". Any other text counts as false. ModuleGlobals::Prefs must not be null here.
bool PrefIsTrue(const QString& key)
{
    return ModuleGlobals::Prefs->Value(key).compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

// Positions of the two picture commands in the Edit menu. They are used as plain indexes, so
// moving items in that menu means changing these numbers too.
constexpr int kPicturesWhiteItem = 12;
constexpr int kFainterBackItem = 13;

} // namespace

WindowLayoutEditor::WindowLayoutEditor()
{
    Layout();
    ToolbarLayoutEditor1 = new ToolbarLayoutEditor(this, QStringLiteral("ToolbarLayoutEditor1"));
}

WindowLayoutEditor::~WindowLayoutEditor()
{
    // Clears the shared pointer only if it still refers to this window, so destroying one window
    // cannot make the program forget another.
    if (SingleInstance() == this)
        SingleInstance() = nullptr;
}

WindowLayoutEditor* WindowLayoutEditor::Instance()
{
    // A reference, so the assignment below stores the window before EnsureOpen runs. Code that
    // calls Instance during opening then gets this window instead of creating a second one.
    WindowLayoutEditor*& instance = SingleInstance();
    if (!instance && !QuittingForGood()) {
        instance = new WindowLayoutEditor;
        // Forgetting the window on close lets a later call to Instance build a new one, unless the
        // program is quitting for good.
        instance->SetForgetOnClose([] { SingleInstance() = nullptr; });
        instance->EnsureOpen();
    }
    return instance;
}

WindowLayoutEditor* WindowLayoutEditor::Peek()
{
    return SingleInstance();
}

void WindowLayoutEditor::Layout()
{
    SetTitle(Messages::StandardCheck());
    SetWidth(950);
    SetHeight(640);
    SetFrame(FrameDocument);
    SetMenuBar(&MainMenuBar::Instance());
}

void WindowLayoutEditor::Event_Open()
{
    AddMenuHandlers();
    // Replaces the bar set by Layout. It must come before SetPictureCaptions, which changes the
    // Edit menu of the bar the window has at that moment.
    SetMenuBar(&MainMenuBarQuillmark::Instance());
    SetPictureCaptions();

    const auto& prefs = ModuleGlobals::Prefs;
    // The saved position is used only when both coordinates are stored; otherwise the window stays
    // where it is. A value that is not a whole number reads as 0, as toInt does on failure.
    if (prefs && prefs->HasKey(QStringLiteral("MainWindowLeft")) && prefs->HasKey(QStringLiteral("MainWindowTop"))) {
        SetLeft(prefs->Value(QStringLiteral("MainWindowLeft")).toInt());
        SetTop(prefs->Value(QStringLiteral("MainWindowTop")).toInt());
    }
}

// The captions name what choosing the item would do, which is the opposite of the present state:
// with MakePicturesWhiteTransparent stored as "true", item 12 offers to keep white opaque. An item
// whose preference is not stored keeps its text.
void WindowLayoutEditor::SetPictureCaptions()
{
    const auto& prefs = ModuleGlobals::Prefs;
    MenuItem* edit = MenuBar() ? MenuBar()->Child(QStringLiteral("EditMenu")) : nullptr;
    if (!prefs || !edit)
        return;
    if (prefs->HasKey(QStringLiteral("MakePicturesWhiteTransparent")))
        edit->Item(kPicturesWhiteItem)->SetText(PrefIsTrue(QStringLiteral("MakePicturesWhiteTransparent"))
                                                    ? Messages::KeepPicturesWhiteOpaque()
                                                    : Messages::MakePicturesWhiteTransparent());
    if (prefs->HasKey(QStringLiteral("FainterBackPicture")))
        edit->Item(kFainterBackItem)->SetText(PrefIsTrue(QStringLiteral("FainterBackPicture"))
                                                  ? Messages::FainterBackPictureNot()
                                                  : Messages::FainterBackPicture());
}

void WindowLayoutEditor::AddMenuHandlers()
{
    // Shared by the commands that have no action yet; answering false reports them as not handled.
    const auto notYetBuilt = [] { return false; };
    AddMenuHandler(QStringLiteral("EditAddPictureBox"), notYetBuilt);
    AddMenuHandler(QStringLiteral("FilePageSetup"), [this] { return _FilePageSetup_Action(); });
    AddMenuHandler(QStringLiteral("EditRemoveBackPicture"), notYetBuilt);
    AddMenuHandler(QStringLiteral("EditMakePicturesWhiteTransparent"),
                   [this] { return _EditMakePicturesWhiteTransparent_Action(); });
    AddMenuHandler(QStringLiteral("ApplicationPreferences"), notYetBuilt);
    AddMenuHandler(QStringLiteral("EditFainterBackPicture"), [this] { return _EditFainterBackPicture_Action(); });
    AddMenuHandler(QStringLiteral("WindowManagePrintQueue"), notYetBuilt);
    AddMenuHandler(QStringLiteral("FileBackupRecords"), [this] { return _FileBackupRecords_Action(); });
    AddMenuHandler(QStringLiteral("FileLoadRecords"), [this] { return _FileLoadRecords_Action(); });
    AddMenuHandler(QStringLiteral("FilePrinte"), notYetBuilt);
    AddMenuHandler(QStringLiteral("FileOpenLetter"), notYetBuilt);
    AddMenuHandler(QStringLiteral("FileSaveLetter"), notYetBuilt);
    AddMenuHandler(QStringLiteral("FileLoadTemplate"), notYetBuilt);
    AddMenuHandler(QStringLiteral("FileNewLetter"), notYetBuilt);
    AddMenuHandler(QStringLiteral("FileLoadLayout"), notYetBuilt);
    AddMenuHandler(QStringLiteral("FileSaveLayout"), notYetBuilt);
}

// Changes the queue itself, not just the count shown: with three records of which the last is
// empty, that one is removed and the badge shows 2. At most one empty record is dropped per call,
// and empty ones further up still count.
void WindowLayoutEditor::updateBadge()
{
    auto& queue = ModuleGlobals::PrintQueue;
    if (!queue.isEmpty() && queue.last().isEmpty())
        queue.removeLast();
    ModuleGlobals::UpdatePrintQueueBadge(int(queue.size()));
}

void WindowLayoutEditor::Event_Activate()
{
    if (ModuleGlobals::PrintQueue.isEmpty())
        ModuleGlobals::UpdatePrintQueueBadge(0);
    else
        updateBadge();
    AskReportConsent();
}

void WindowLayoutEditor::AskReportConsent()
{
    const auto& prefs = ModuleGlobals::Prefs;
    if (!prefs || prefs->HasKey(QStringLiteral("Reportcrashes")))
        return;
    MessageDialog ask;
    ask.Icon = MessageDialog::GraphicQuestion;
    ask.ActionButton.Caption = QStringLiteral("Report");
    ask.CancelButton.Visible = false;
    ask.AlternateActionButton.Visible = true;
    ask.AlternateActionButton.Caption = QStringLiteral("Don't Report");
    ask.Message = QStringLiteral(
        "To improve this application, we need technical informations in case of crash. These informations can "
        "be sent, without any personal details, to our servers. Please let us know your choice.");
    ask.Explanation = QStringLiteral("You can change this setting later in Preferences");
    const MessageDialogButton* answer = ask.ShowModal();
    // The answer points to one of the dialog's own buttons, so it is recognised by address and not
    // by caption. Any other answer stores nothing.
    if (answer == &ask.ActionButton)
        prefs->Value(QStringLiteral("ReportCrashes"), QStringLiteral("True"));
    else if (answer == &ask.AlternateActionButton)
        prefs->Value(QStringLiteral("ReportCrashes"), QStringLiteral("False"));
}

// Does the same whether or not the application is already quitting, and always returns false. The
// position goes into the preferences under the two keys that Event_Open reads.
bool WindowLayoutEditor::Event_CancelClose(bool appQuitting)
{
    (void)appQuitting;
    if (ModuleGlobals::Prefs) {
        ModuleGlobals::Prefs->Value(QStringLiteral("MainWindowLeft"), QString::number(Left()));
        ModuleGlobals::Prefs->Value(QStringLiteral("MainWindowTop"), QString::number(Top()));
    }
    // Set before QuitLater, so that from here on Instance creates no new window while the quit is
    // under way.
    if (App* app = App::Current())
        app->QuitForGood = true;
    ModuleGlobals::QuitLater();
    return false;
}

// Menu handlers ---------------------------------------------------------------

bool WindowLayoutEditor::_FileLoadRecords_Action()
{
    const FolderItem file = GetOpenFolderItem({});
    // Without a file nothing is loaded, so the present records are not replaced.
    if (file.IsNull())
        return false;
    ModuleGlobals::LoadRecordsReplacing(file, ModuleGlobals::RecordsForm::Backup);
    return true;
}

bool WindowLayoutEditor::_FileBackupRecords_Action()
{
    // The second argument is the file name proposed to the user. If no file comes back nothing is
    // written, yet the command still counts as handled.
    const FolderItem file = GetSaveFolderItem({}, QStringLiteral("VellumarFile.csv"));
    if (!file.IsNull())
        ModuleGlobals::BackupRecordsCSV(file);
    return true;
}

bool WindowLayoutEditor::_FilePageSetup_Action()
{
    if (App* app = App::Current())
        app->doPageSetup(true);
    return true;
}

bool WindowLayoutEditor::_EditMakePicturesWhiteTransparent_Action()
{
    auto& prefs = *ModuleGlobals::Prefs;
    // A preference that was never stored counts as off, so the first use turns it on and stores
    // "true"; the next use stores "false".
    const bool on = !(prefs.HasKey(QStringLiteral("MakePicturesWhiteTransparent"))
                      && PrefIsTrue(QStringLiteral("MakePicturesWhiteTransparent")));
    prefs.Value(QStringLiteral("MakePicturesWhiteTransparent"), on ? QStringLiteral("true") : QStringLiteral("false"));
    // Must follow the write above, as the caption is worked out from the stored value.
    SetPictureCaptions();
    Invalidate();
    return true;
}

bool WindowLayoutEditor::_EditFainterBackPicture_Action()
{
    auto& prefs = *ModuleGlobals::Prefs;
    // Same rule as for white in pictures: missing or not true becomes on. The capitalised "True"
    // written below is read back correctly because PrefIsTrue ignores case.
    const bool on = !(prefs.HasKey(QStringLiteral("FainterBackPicture")) && PrefIsTrue(QStringLiteral("FainterBackPicture")));
    prefs.Value(QStringLiteral("FainterBackPicture"), on ? QStringLiteral("True") : QStringLiteral("False"));
    SetPictureCaptions();
    Invalidate();
    return true;
}
