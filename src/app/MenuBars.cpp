#include "app/MenuBars.h"

#include "app/Messages.h"
#include "framework/app/Application.h"

namespace {

// Every item, menu titles and separators included, starts auto-enabled and
// visible; separators carry no shortcut.
template <class Item = MenuItem>
MenuItem* Add(MenuItem* menu, const QString& name, const QString& text, const QString& shortcut = QString())
{
    auto* item = new Item(text, name);
    item->SetAutoEnable(true);
    item->SetVisible(true);
    if (text != QLatin1String("-"))
        item->SetKeyboardShortcut(shortcut);
    return menu->Append(item);
}

MenuItem* Separator(MenuItem* menu, const QString& name)
{
    return Add(menu, name, QStringLiteral("-"));
}

MenuItem* FileMenu(MenuBar* bar)
{
    return Add(bar, QStringLiteral("FileMenu"), QStringLiteral("&File"));
}

void PrintAndQuitItems(MenuItem* file)
{
    Add(file, QStringLiteral("FilePageSetup"), QStringLiteral("Page Setup"));
    Add(file, QStringLiteral("FilePrinte"), QStringLiteral("Print"), QStringLiteral("Cmd+P"));
    Add<QuitMenuItem>(file, QStringLiteral("FileQuit"), QStringLiteral("&Quit"), QStringLiteral("Cmd+Q"));
}

MenuItem* CurrentBarItem(const QString& name)
{
    const Application* app = Application::Current();
    MenuBar* bar = app ? app->MenuBar() : nullptr;
    return bar ? bar->Find(name) : nullptr;
}

} // namespace

void CheckMenuBar::Build()
{
    Untitled0();
    Untitled1();
    Untitled2();
}

void CheckMenuBar::Untitled1()
{
    MenuItem* edit = Add(this, QStringLiteral("EditMenu"), QStringLiteral("&Edit"));
    Add(edit, QStringLiteral("EditUndo"), QStringLiteral("&Undo"), QStringLiteral("Cmd+Z"));
    Add(edit, QStringLiteral("EditRedo"), QStringLiteral("&Redo"), QStringLiteral("Cmd+Shift+Z"))
        ->SetAlternateShortcut(QStringLiteral("Cmd+Y"));
    Separator(edit, QStringLiteral("EditSeparator1"));
    Add(edit, QStringLiteral("EditCut"), QStringLiteral("Cu&t"), QStringLiteral("Cmd+X"));
    Add(edit, QStringLiteral("EditCopy"), QStringLiteral("&Copy"), QStringLiteral("Cmd+C"));
    Add(edit, QStringLiteral("EditPaste"), QStringLiteral("&Paste"), QStringLiteral("Cmd+V"));
    Add(edit, QStringLiteral("EditClear"), QStringLiteral("&Delete"));
    Separator(edit, QStringLiteral("UntitledSeparator"));
    Add(edit, QStringLiteral("EditInsertRow"), Messages::InsertRowMenu(), QStringLiteral("Cmd+I"));
    Add(edit, QStringLiteral("EditRemoveRow"), Messages::RemoveRowMenu(), QStringLiteral("Cmd+R"));
    Separator(edit, QStringLiteral("UntitledItem1"));
    Add(edit, QStringLiteral("EditAddPictureBox"), Messages::AddPictureBox());
    Add(edit, QStringLiteral("EditRemoveBackPicture"), Messages::RemoveBackPicture());
    // The main window names these two by what they will do.
    Add(edit, QStringLiteral("EditMakePicturesWhiteTransparent"), Messages::MakePicturesWhiteTransparent());
    Add(edit, QStringLiteral("EditFainterbackpicture"), Messages::FainterBackPicture());
}

void CheckMenuBar::Untitled2()
{
    MenuItem* window = Add(this, QStringLiteral("WindowMenu"), Messages::Window());
    Add(window, QStringLiteral("WindowCheck"), Messages::Check());
    Add(window, QStringLiteral("WindowRegister"), Messages::RegisterMnu());
    Add(window, QStringLiteral("WindowHelpManual"), Messages::HelpManual(), QStringLiteral("Cmd+Shift+?"));
    Add(window, QStringLiteral("WindowManagePrintQueue"), Messages::ManagePrintQueue());
}

// MainMenuBarQuillmark --------------------------------------------------------

MainMenuBarQuillmark::MainMenuBarQuillmark()
{
    Build();
}

MainMenuBarQuillmark& MainMenuBarQuillmark::Instance()
{
    static MainMenuBarQuillmark* instance = new MainMenuBarQuillmark;
    return *instance;
}

void MainMenuBarQuillmark::Untitled0()
{
    MenuItem* file = FileMenu(this);
    Add(file, QStringLiteral("FileNewLetter"), Messages::NewLetter());
    Add(file, QStringLiteral("FileOpenLetter"), Messages::OpenLetter());
    Add(file, QStringLiteral("FileSaveLetter"), Messages::SaveLetter());
    Add(file, QStringLiteral("FileLoadTemplate"), Messages::LoadTemplate());
    Add(file, QStringLiteral("FileLoadRecords"), Messages::LoadRecords());
    Add(file, QStringLiteral("FileBackupRecords"), Messages::BackUpRecords());
    Separator(file, QStringLiteral("UntitledItem21"));
    Add(file, QStringLiteral("FileLoadLayout"), QStringLiteral("Load Layout"));
    Add(file, QStringLiteral("FileSaveLayout"), QStringLiteral("Save Layout"));
    Separator(file, QStringLiteral("UntitledSeparator0"));
    PrintAndQuitItems(file);
    Add<ApplicationMenuItem>(file, QStringLiteral("AboutVellumar"), Messages::AboutQuillmark());
    Add<ApplicationMenuItem>(file, QStringLiteral("ApplicationPreferences"), Messages::PreferencesTitleQuillmark());
}

// MainMenuBar -----------------------------------------------------------------

MainMenuBar::MainMenuBar()
{
    Build();
}

MainMenuBar& MainMenuBar::Instance()
{
    static MainMenuBar* instance = new MainMenuBar;
    return *instance;
}

void MainMenuBar::Untitled0()
{
    MenuItem* file = FileMenu(this);
    Add(file, QStringLiteral("FileBackupRecords"), Messages::BackUpRecords());
    Add(file, QStringLiteral("FileLoadRecords"), Messages::LoadRecords());
    Separator(file, QStringLiteral("UntitledItem21"));
    Add(file, QStringLiteral("FileSaveLayout"), QStringLiteral("Save Layout"));
    Add(file, QStringLiteral("FileLoadLayout"), QStringLiteral("Load Layout"));
    Separator(file, QStringLiteral("UntitledSeparator0"));
    PrintAndQuitItems(file);
    Add<ApplicationMenuItem>(file, QStringLiteral("AboutVellumar"), Messages::AboutVellumarMnu());
    Add<ApplicationMenuItem>(file, QStringLiteral("ApplicationPreferences"), Messages::PreferencesTitle());
}

// The standard Edit items -------------------------------------------------------

MenuItem* EditUndo()
{
    return CurrentBarItem(QStringLiteral("EditUndo"));
}

MenuItem* EditCut()
{
    return CurrentBarItem(QStringLiteral("EditCut"));
}

MenuItem* EditCopy()
{
    return CurrentBarItem(QStringLiteral("EditCopy"));
}

MenuItem* EditPaste()
{
    return CurrentBarItem(QStringLiteral("EditPaste"));
}

MenuItem* EditClear()
{
    return CurrentBarItem(QStringLiteral("EditClear"));
}
