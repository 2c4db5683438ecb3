// How the menu items route and enable with the main window or the
// register window in front.
#include "framework/Native.h"
#include "ShellTestSupport.h"

#include "app/MenuBars.h"
#include "app/Messages.h"
#include "mainwindow/WindowLayoutEditor.h"
#include "register/Records.h"

#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

// Checks which window or application handler a menu item reaches, and when it is enabled, as the
// main window and the register window take turns in front. The name lists group the items by who
// serves them. Enabled() takes a snapshot of their states after the application's auto-enable, and
// All() builds the map it should equal. Start() brings up the main window, and the WindowRegister
// and WindowCheck items then change which window is in front. The last test compares the native Qt
// menus with the model item by item, then quits.
class MenuRoutingTest : public ShellTest
{
protected:
    void TearDown() override
    {
        // The bars live for the whole process: put back the captions the
        // picture toggles changed.
        MenuItem* edit = MainMenuBarQuillmark::Instance().Child(QStringLiteral("EditMenu"));
        // Reached through the Quillmark bar itself and not through Item(), which searches
        // whichever bar the application has installed at the time.
        edit->Child("EditMakePicturesWhiteTransparent")->SetText(Messages::MakePicturesWhiteTransparent());
        edit->Child("EditFainterbackpicture")->SetText(Messages::FainterBackPicture());
        ShellTest::TearDown();
    }

    // Searches the bar installed now, which Start() replaces, so an item fetched before Start()
    // belongs to the other bar. Enabled() dereferences the result, so the names in the lists must
    // exist in the installed bar.
    MenuItem* Item(const QString& name) { return app->MenuBar()->Find(name); }

    // The enabled state of each item after auto-enable.
    QMap<QString, bool> Enabled(const QStringList& names)
    {
        // States are only as fresh as the last auto-enable, and the front window may have changed
        // since, so it runs again for every snapshot.
        app->EnableMenuItems(app->MenuBar());
        QMap<QString, bool> result;
        for (const QString& name : names)
            result[name] = Item(name)->Enabled();
        return result;
    }

    // Maps are equal only with the same keys and values, so pass the same list here as to
    // Enabled().
    static QMap<QString, bool> All(const QStringList& names, bool value)
    {
        QMap<QString, bool> result;
        for (const QString& name : names)
            result[name] = value;
        return result;
    }

    // Disabled as soon as the register window is in front, even though the main window stays open
    // behind it.
    const QStringList mainOnly{"FileLoadLayout", "FileSaveLayout", "EditAddPictureBox", "EditRemoveBackPicture",
                               "EditMakePicturesWhiteTransparent", "EditFainterbackpicture", "ApplicationPreferences",
                               "WindowManagePrintQueue"};
    // The letter's items, served by the main window (its bar alone has them).
    const QStringList letter{"FileNewLetter", "FileOpenLetter", "FileSaveLetter", "FileLoadTemplate"};
    // The reverse of mainOnly: these need the register window in front.
    const QStringList registerOnly{"EditInsertRow", "EditRemoveRow"};
    // Both windows serve these, so they stay enabled whichever of the two is in front.
    const QStringList either{"FileLoadRecords", "FileBackupRecords", "FilePageSetup", "FilePrinte"};
    // Served whichever window is in front, so they are expected enabled in both states.
    const QStringList application{"WindowCheck", "WindowRegister", "WindowHelpManual", "AboutVellumar", "FileQuit"};
};

TEST_F(MenuRoutingTest, StartInstallsTheQuillmarkBarOnTheApplicationAndTheMainWindow)
{
    // Has to come before Start(), which puts the Quillmark bar in its place.
    EXPECT_EQ(app->MenuBar(), &MainMenuBar::Instance()) << "the initial bar is the second edition's";
    Start();
    EXPECT_EQ(app->MenuBar(), &MainMenuBarQuillmark::Instance());
    WindowLayoutEditor* main = WindowLayoutEditor::Peek();
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(main->Visible());
    EXPECT_EQ(main->MenuBar(), &MainMenuBarQuillmark::Instance());
    // Looks at the Qt menu bar on the frame, to see that the bar reached the screen and not just
    // the model.
    QMenuBar* shown = Native::FrameWidget(*main)->menuBar();
    ASSERT_EQ(shown->actions().size(), 3);
    EXPECT_EQ(shown->actions().at(0)->text(), "&File");
    EXPECT_EQ(shown->actions().at(2)->text(), "Window");

    // The global accessors must lead to the installed bar's items. EditUndo() is held to the very
    // same object, the others to their names.
    EXPECT_EQ(EditUndo(), Item("EditUndo"));
    EXPECT_EQ(EditCut()->Name(), "EditCut");
    EXPECT_EQ(EditCopy()->Name(), "EditCopy");
    EXPECT_EQ(EditPaste()->Name(), "EditPaste");
    EXPECT_EQ(EditClear()->Name(), "EditClear");
}

TEST_F(MenuRoutingTest, ItemsAreEnabledExactlyWhenAHandlerCanBeReached)
{
    Start();
    WindowLayoutEditor* main = WindowLayoutEditor::Peek();
    // All the expectations up to the next command rest on this, so the test stops if another
    // window is in front.
    ASSERT_EQ(app->FrontWindow(), main);
    EXPECT_EQ(Enabled(mainOnly), All(mainOnly, true));
    EXPECT_EQ(Enabled(letter), All(letter, true));
    EXPECT_EQ(Enabled(registerOnly), All(registerOnly, false)) << "no register window in front";
    EXPECT_EQ(Enabled(either), All(either, true));
    EXPECT_EQ(Enabled(application), All(application, true));

    ASSERT_TRUE(app->ChooseMenuItem(Item("WindowRegister")));
    Records* records = Records::Instance();
    ASSERT_TRUE(records->Visible());
    ASSERT_EQ(app->FrontWindow(), records);
    EXPECT_EQ(Enabled(mainOnly), All(mainOnly, false)) << "the main window is behind";
    EXPECT_EQ(Enabled(registerOnly), All(registerOnly, true));
    EXPECT_EQ(Enabled(either), All(either, true));
    EXPECT_EQ(Enabled(application), All(application, true));

    ASSERT_TRUE(app->ChooseMenuItem(Item("WindowCheck")));
    EXPECT_EQ(app->FrontWindow(), main);
    // Enabling is worked out anew and does not stick: an item the register had enabled goes off
    // again once the main window returns.
    EXPECT_FALSE(Enabled({"EditInsertRow"})["EditInsertRow"]);
}

TEST_F(MenuRoutingTest, PrintShortcutPrintsTheRegisterOnlyWhileTheRegisterIsInFront)
{
    Start();
    WindowLayoutEditor* main = WindowLayoutEditor::Peek();
    // A Qt window shortcut fires only in the active window. Without the wait, no printing here
    // could simply mean that the key was never taken.
    ASSERT_TRUE(QTest::qWaitForWindowActive(Native::FrameWidget(*main)));
    QTest::keyClick(Native::FrameWidget(*main), Qt::Key_P, Qt::ControlModifier);
    Flush();
    EXPECT_TRUE(printBackend->Files().isEmpty()) << "the check is not printed from the register's command";

    ASSERT_TRUE(app->ChooseMenuItem(Item("WindowRegister")));
    Records* records = Records::Instance();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Native::FrameWidget(*records)));
    QTest::keyClick(Native::FrameWidget(*records), Qt::Key_P, Qt::ControlModifier);
    Flush();
    // Exactly one file, so the earlier key press on the main window has not printed late either.
    EXPECT_EQ(printBackend->Files().size(), 1) << "Cmd+P printed the register";
}

TEST_F(MenuRoutingTest, PictureCaptionsFollowThePreferencesAndTheirToggles)
{
    // Written before Start(), which sets the captions from them. "TRUE" is in capitals on purpose,
    // to test the comparison.
    WritePreferences({{"MakePicturesWhiteTransparent", "TRUE"}, {"FainterBackPicture", "False"}});
    Start();
    MenuItem* edit = app->MenuBar()->Child(QStringLiteral("EditMenu"));
    // A caption names what choosing the item would do, not the state now: with transparency on it
    // offers opaque, and with the fainter picture off it offers the lighter one.
    EXPECT_EQ(edit->Child("EditMakePicturesWhiteTransparent")->Text(), "Keep Pictures White Opaque") << "compared with \"true\" in any case";
    EXPECT_EQ(edit->Child("EditFainterbackpicture")->Text(), "Lighter back picture");

    // Bound as "EditFainterBackPicture", served for "EditFainterbackpicture".
    ASSERT_TRUE(app->ChooseMenuItem(edit->Child("EditFainterbackpicture")));
    // The two toggles spell their values differently, "True" here but "true" and "false" for the
    // transparency, and the comparison is exact.
    EXPECT_EQ(ModuleGlobals::Prefs->Value("FainterBackPicture"), "True");
    EXPECT_EQ(edit->Child("EditFainterbackpicture")->Text(), "Back picture normal");
    ASSERT_TRUE(app->ChooseMenuItem(edit->Child("EditMakePicturesWhiteTransparent")));
    EXPECT_EQ(ModuleGlobals::Prefs->Value("MakePicturesWhiteTransparent"), "false");
    EXPECT_EQ(edit->Child("EditMakePicturesWhiteTransparent")->Text(), "Make Pictures White Transparent");
    ASSERT_TRUE(app->ChooseMenuItem(edit->Child("EditMakePicturesWhiteTransparent")));
    EXPECT_EQ(ModuleGlobals::Prefs->Value("MakePicturesWhiteTransparent"), "true");
}

TEST_F(MenuRoutingTest, AboutShowsTheNameAndTheVersionWithoutASecondPoint)
{
    Start();
    // Drops whatever the start may have shown, so that the count of 1 below is the About box
    // alone.
    dialogs->messages.clear();
    ASSERT_TRUE(app->ChooseMenuItem(Item("AboutVellumar")));
    ASSERT_EQ(dialogs->messages.size(), 1);
    const MessageRequest& about = dialogs->messages[0];
    EXPECT_EQ(about.message, "Quillmark III Version 3.12");
    EXPECT_EQ(about.icon, 0);
    EXPECT_EQ(about.actionCaption, "OK");
    EXPECT_FALSE(about.cancelVisible);
    EXPECT_FALSE(about.alternateVisible);
    EXPECT_FALSE(about.explanation.isEmpty());
}

TEST_F(MenuRoutingTest, RegisterBackupFromTheMainWindowSuggestsItsFileName)
{
    Start();
    // Differs from the suggested name on purpose: the suggestion is checked by itself, and the
    // backup must go to the file the user chose.
    const FolderItem backup = ModuleGlobals::DataFolder().Child(QStringLiteral("backup.csv"));
    dialogs->files << backup;
    ASSERT_TRUE(app->ChooseMenuItem(Item("FileBackupRecords")));
    // Comparing the whole list also shows that only one name was suggested.
    EXPECT_EQ(dialogs->suggestedNames, QStringList{"VellumarFile.csv"});
    EXPECT_TRUE(backup.Exists());
}

// The bar as the main window shows it: each menu, opened, lists its items
// with their shortcuts and enabling; File > Quit chosen there ends the
// program. With QM_SCREENSHOT_DIR set, each open menu is saved as a PNG.
TEST_F(MenuRoutingTest, OpenMenusShowEveryItemAndQuitFromTheFileMenuEndsTheProgram)
{
    Start();
    WindowLayoutEditor* main = WindowLayoutEditor::Peek();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Native::FrameWidget(*main)));
    QMenuBar* shown = Native::FrameWidget(*main)->menuBar();
    // Empty when the variable is not set, and then no picture is saved.
    const QString screenshots = qEnvironmentVariable("QM_SCREENSHOT_DIR");

    // Remembered in the loop but triggered after it, since quitting midway would close the window
    // whose menus are still being walked.
    QAction* quit = nullptr;
    for (int i = 0; i < shown->actions().size(); ++i) {
        QMenu* menu = shown->actions().at(i)->menu();
        ASSERT_NE(menu, nullptr);
        const MenuItem* model = app->MenuBar()->Item(i);
        // popup() returns at once, where exec() would block the test until the menu closed. The
        // menus open 60 pixels apart, the third at 10 + 120 = 130.
        menu->popup(Native::FrameWidget(*main)->mapToGlobal(QPoint(10 + 60 * i, 0)));
        ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }, 1000));

        // With equal counts, position k means the same item in the Qt menu and in the model, and
        // at(k) stays in range.
        ASSERT_EQ(menu->actions().size(), model->Count());
        for (int k = 0; k < model->Count(); ++k) {
            const MenuItem* item = model->Item(k);
            QAction* action = menu->actions().at(k);
            // Puts the item's name into any failure of this round, as the checks below are the
            // same for every item.
            SCOPED_TRACE(item->Name().toStdString());
            EXPECT_EQ(action->isSeparator(), item->IsSeparator());
            // A separator has no caption or shortcut to compare.
            if (item->IsSeparator())
                continue;
            // Qt lets an action's text carry a shortcut after a tab, so only the part before it is
            // compared: "Print\tCtrl+P" would give "Print".
            EXPECT_EQ(action->text().section(QLatin1Char('\t'), 0, 0), item->Text());
            EXPECT_EQ(action->isEnabled(), item->Enabled());
            if (!item->KeyboardShortcut().isEmpty()) {
                EXPECT_EQ(action->shortcut(), QKeySequence(item->QtShortcut()));
            }
            if (item->Name() == QLatin1String("FileQuit"))
                quit = action;
        }
        if (!screenshots.isEmpty())
            menu->grab().save(screenshots + QStringLiteral("/menu-%1.png").arg(model->Name()));
        menu->hide();
    }

    ASSERT_NE(quit, nullptr);
    // Does what a click on the item does, without needing the menu open.
    quit->trigger();
    // A quit that hangs fails here. Its speed is not held by a timed test,
    // which on a loaded machine only flakes.
    ASSERT_TRUE(QTest::qWaitFor([this] { return Application::ShuttingDown() && app->WindowCount() == 0; }, 2000));
    EXPECT_TRUE(ModuleGlobals::PreferencesFile().Exists());
}
