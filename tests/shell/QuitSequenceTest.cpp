// The start of the program and its two-pass shutdown through the quit
// timer: the register window (made at its first show) hides in the first
// pass and closes in the second; the application then saves the account
// list, the preferences, the register and the print queue.
#include "framework/Native.h"
#include "ShellTestSupport.h"

#include "app/MenuBars.h"
#include "mainwindow/ToolbarCaptions.h"
#include "mainwindow/WindowLayoutEditor.h"
#include "app/Messages.h"
#include "framework/core/Timer.h"
#include "framework/io/FileGroup.h"
#include "framework/io/TextFile.h"
#include "framework/print/PrinterSetup.h"
#include "framework/ui/Listbox.h"
#include "register/CheckRegister.h"
#include "register/Records.h"
#include "print/CheckFiles.h"
#include "register/RegisterModule.h"

#include <QApplication>
#include <QWindow>

#include <QDir>
#include <QMainWindow>
#include "support/QueueLines.h"

namespace {

// Runs one application object inside the test process, from its opening event to its quit, and
// judges the result by the windows, the module globals and the files left in the data folder. A
// typical test writes preferences or queue files first, calls Start() so that they are read,
// changes the state in memory, and then quits through the menu, a key or the closing main window.
// The quit goes on in the event loop after the triggering call has returned, so saved files are
// read only once WaitForQuit() has succeeded. The state checked is largely static and shared with
// later tests; the fixture's TearDown() resets it.
FolderItem DataFile(const QString& name)
{
    return ModuleGlobals::DataFolder().Child(name);
}

} // namespace

using QuitSequenceTest = ShellTest;

TEST_F(QuitSequenceTest, FirstStartFillsTheDefaultsAndShowsTheMainWindow)
{
    // Event_Open() is called directly because Start() would first write a preferences file with
    // ReportCrashes already "False", and then neither the defaults nor the question could be
    // observed.
    QDir(ModuleGlobals::DataFolder().ShellPath()).removeRecursively();
    app->Event_Open();
    Flush();

    EXPECT_TRUE(ModuleGlobals::DataFolder().Exists());
    EXPECT_EQ(ModuleGlobals::CurrentAccount(), "Default");
    EXPECT_EQ(ModuleGlobals::Prefs->Value("CurrentCheckNumber"), "1");
    EXPECT_EQ(ModuleGlobals::Prefs->Value("DateFormat"), "MDY");
    EXPECT_TRUE(ModuleGlobals::PrintQueue.isEmpty());
    EXPECT_EQ(app->AppName, "Quillmark III");
    EXPECT_EQ(app->AppDataFolder, "com.orvanel.quillmarkIII");
    // The fixture sets the major, minor and bug numbers to 3, 1 and 2; the text has a dot only
    // after the first, giving "3.12".
    EXPECT_EQ(app->Version, "3.12");
    EXPECT_TRUE(app->AutoQuit);
    ASSERT_NE(MainWindowModule::QuitTimer, nullptr);
    EXPECT_EQ(MainWindowModule::QuitTimer->Mode(), Timer::ModeOff);
    EXPECT_EQ(MainWindowModule::QuitTimer->Period(), 100);

    EXPECT_FALSE(Records::Exists()) << "the register window is made at its first show";
    // The register's rows live apart from its window: one row is there although no Records window
    // exists yet.
    EXPECT_EQ(CheckRegister::Current().RowCount(), 1) << "the opening row";
    WindowLayoutEditor* main = WindowLayoutEditor::Peek();
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(main->Visible());
    EXPECT_EQ(main->Title(), "Standard Check");
    // Index 0 is the frontmost window.
    EXPECT_EQ(app->Window(0), main);

    // No answer to the crash-report question yet: it is asked when the
    // main window activates, and "Report" stores the consent.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !dialogs->messages.isEmpty(); }, 2000));
    EXPECT_EQ(dialogs->messages[0].actionCaption, "Report");
    EXPECT_EQ(dialogs->messages[0].alternateCaption, "Don't Report");
    // No buttons were scripted in this test, so the scripted dialog's default answer is what
    // stores "True" here.
    EXPECT_EQ(ModuleGlobals::Prefs->Value("ReportCrashes"), "True");
}

TEST_F(QuitSequenceTest, TheCrashReportQuestionEndsOnlyWithAnAnswer)
{
    QDir(ModuleGlobals::DataFolder().ShellPath()).removeRecursively();
    // The answers are used in order: the first question gets no choice and is asked again, the
    // second gets the alternate button, which stores "False".
    dialogs->buttons = {DialogService::NoButton, DialogService::AlternateButton};
    app->Event_Open();
    Flush();

    ASSERT_TRUE(QTest::qWaitFor([this] { return dialogs->messages.size() >= 2; }, 2000));
    EXPECT_EQ(dialogs->messages[1].actionCaption, "Report") << "closed without a choice, it is asked again";
    EXPECT_EQ(ModuleGlobals::Prefs->Value("ReportCrashes"), "False");
}

// A kill cut the writing of a check's files off after the journal: the start
// completes the group before it reads a file, and says so once.
TEST_F(QuitSequenceTest, AGroupAKillCutOffIsCompletedAtTheStartAndSaidOnce)
{
    // This comes first because it also creates the data folder that the journal is written into.
    WritePreferences();
    // Tabs separate the cells, counted from 0: date, number, then the payee "Acme" in cell 2,
    // which is the cell read back below.
    const QByteArray row = "03/02/17\t101\tAcme\tPaper\t0\t-12.50\t\t\n";
    TextFile::WriteBytes(DataFile(CheckFiles::JournalName),
                         FileGroup::EncodeJournal({{"Default.csv", row}, {"Default.pq", std::nullopt}}));
    Start();
    EXPECT_EQ(alerts, QStringList{Messages::ChecksCompletedAtStart()});
    EXPECT_FALSE(DataFile(CheckFiles::JournalName).Exists());
    // Instance() creates the register window on this first call, so the cell shows what the start
    // loaded into the register.
    EXPECT_EQ(Records::Instance()->Record->Cell(0, 2), "Acme") << "the register read is the completed one";

    // Emptied so that only an alert from the second recovery could appear; the journal is already
    // gone by then.
    alerts.clear();
    CheckFiles::Recover();
    EXPECT_TRUE(alerts.isEmpty()) << "the next start has nothing to complete";
}

TEST_F(QuitSequenceTest, StartReadsTheAccountsTheFlagsAndTheQueue)
{
    // The account list is a single value with tabs between the names: "Home\tOffice" becomes two
    // accounts.
    WritePreferences({{"Personal", "true"}, {"Accounts", "Home\tOffice"}, {"CurrentAccount", "Home"}});
    // The file is named after the current account, and its trailing blank line must not become a
    // queue entry: two line ends, one check.
    TextFile::WriteAll(DataFile("Home.pq"), "1\t2\t3\t1/2/26\tAnn\t10.00\tRent\n\n", TextEncoding::MacRoman);
    Start();

    EXPECT_TRUE(ModuleGlobals::PersonalCheck);
    EXPECT_EQ(ModuleGlobals::AccountNames, (QStringList{"Home", "Office"}));
    EXPECT_EQ(ModuleGlobals::CurrentAccount(), "Home");
    EXPECT_EQ(QueueLines::Of(ModuleGlobals::PrintQueue), QStringList{"1\t2\t3\t1/2/26\tAnn\t10.00\tRent"});
    EXPECT_TRUE(DataFile("Home.pq").Exists()) << "the queue file stays until the queue is written back";
}

// The file read at start is what keeps the queued checks should the write
// at quit fail; once the queue has emptied, the quit removes it.
TEST_F(QuitSequenceTest, AQueueThatEmptiedBeforeTheQuitLeavesNoFile)
{
    WritePreferences({{"Accounts", "Home"}, {"CurrentAccount", "Home"}});
    TextFile::WriteAll(DataFile("Home.pq"), "1\t2\t3\t1/2/26\tAnn\t10.00\tRent\n", TextEncoding::MacRoman);
    Start();
    ASSERT_EQ(ModuleGlobals::PrintQueue.size(), 1);
    // Only the queue in memory is emptied; Home.pq still holds the check until the quit deals with
    // it.
    ModuleGlobals::PrintQueue.clear();

    ASSERT_TRUE(app->ChooseMenuItem(Item("FileQuit")));
    ASSERT_TRUE(WaitForQuit());
    EXPECT_FALSE(DataFile("Home.pq").Exists());
}

TEST_F(QuitSequenceTest, QuitHidesTheRegisterFirstThenClosesItInTheSecondPass)
{
    // No CurrentAccount is given, so the account stays "Default" and the files checked below are
    // Default.csv and Default.pq, not those of Home or Office.
    WritePreferences({{"Accounts", "Home\tOffice"}});
    Start();
    WindowLayoutEditor* main = WindowLayoutEditor::Peek();
    ASSERT_TRUE(app->ChooseMenuItem(Item("WindowRegister")));
    Records* records = Records::Instance();
    ASSERT_TRUE(records->Visible());
    main->Show();
    ASSERT_EQ(app->Window(0), main) << "the main window in front, the register behind it";
    ModuleGlobals::PrintQueue = QueueLines::Records({"1\t2\t3\t1/2/26\tAnn\t10.00\tRent"});

    // The shortcut is sent to the main window's widget, which has to be active before the key can
    // count as a user's Ctrl+Q.
    ASSERT_TRUE(QTest::qWaitForWindowActive(Native::FrameWidget(*main)));
    QTest::keyClick(Native::FrameWidget(*main), Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(MainWindowModule::QuitTimer->Mode(), Timer::ModeSingle) << "Quit arms the timer";

    // First pass: the register hides and refuses, the main window closes.
    ASSERT_TRUE(QTest::qWaitFor([&] { return WindowLayoutEditor::Peek() == nullptr; }, 1000));
    // This flag separates hiding from closing: with it set, the register's next Close() goes
    // through and writes the file.
    EXPECT_TRUE(app->QuitForGood);
    ASSERT_TRUE(Records::Exists());
    EXPECT_FALSE(Records::Instance()->Visible());
    EXPECT_FALSE(DataFile("Default.csv").Exists()) << "the register is saved only when it closes";

    // Second pass, 100 ms later: the register closes and saves; then the
    // application saves the rest.
    ASSERT_TRUE(WaitForQuit());
    EXPECT_FALSE(Records::Exists());
    EXPECT_TRUE(DataFile("Default.csv").Exists());
    EXPECT_EQ(TextFile::ReadAll(DataFile("Default.pq"), TextEncoding::MacRoman), "1\t2\t3\t1/2/26\tAnn\t10.00\tRent\n");
    // A fresh dictionary is filled from the disk, so the checks see what was saved and not what
    // Prefs still holds in memory.
    Dictionary saved;
    KeyValueFile::ReadInto(ModuleGlobals::PreferencesFile(), saved);
    EXPECT_EQ(saved.Value("Accounts"), "Home\tOffice");
    EXPECT_TRUE(saved.HasKey("MainWindowLeft")) << "the main window stored its place";
    EXPECT_EQ(MainWindowModule::QuitTimer->Mode(), Timer::ModeOff);
}

TEST_F(QuitSequenceTest, AnEditLeftOpenAtQuitIsInTheRegisterFile)
{
    Start();
    RegisterModule::AddCheckToRegister(RegisterRow::CheckFields{"03/02/17", "101", "Acme Supplies", "Paper", "12.50", {}});
    ASSERT_TRUE(app->ChooseMenuItem(Item("WindowRegister")));
    Records* records = Records::Instance();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Native::FrameWidget(*records)));
    // Row 0 is the opening row, so the check just added is in row 1.
    records->Record->EditCell(1, RegisterRow::CellPayee);
    QTest::keyClicks(QApplication::focusWidget(), "Zed Corp"); // no Return, no Tab
    ASSERT_TRUE(records->Record->IsEditing());

    // The key goes to the native window and not straight to a widget, so Qt delivers it while the
    // cell editor still has the focus and the edit is uncommitted.
    QTest::keyClick(Native::FrameWidget(*records)->windowHandle(), Qt::Key_Q, Qt::ControlModifier);
    ASSERT_TRUE(WaitForQuit());
    const QString saved = TextFile::ReadAll(DataFile("Default.csv"), TextEncoding::MacRoman);
    // The tabs on both sides make this a whole-cell match: typing that was appended to "Acme
    // Supplies" would not pass.
    EXPECT_TRUE(saved.contains("\t101\tZed Corp\tPaper\t")) << saved.toStdString();
}

TEST_F(QuitSequenceTest, ClosingTheMainWindowQuitsAsQuitDoesEvenWithTheRegisterNeverShown)
{
    Start();
    ASSERT_FALSE(Records::Exists());
    // The memo is set through the register's rows, because Records::Instance() would create the
    // very window this test needs to be absent.
    CheckRegister::Current().Rows().SetCell(0, RegisterRow::CellMemo, "Opened in March");
    WindowLayoutEditor::Peek()->Close();
    ASSERT_TRUE(WaitForQuit());
    EXPECT_FALSE(Records::Exists()) << "the quit makes no register window";
    EXPECT_TRUE(TextFile::ReadAll(DataFile("Default.csv"), TextEncoding::MacRoman).contains("\tOpened in March\t"))
        << "the register is written at the quit though its window was never made";
    EXPECT_TRUE(ModuleGlobals::PreferencesFile().Exists());
    EXPECT_FALSE(DataFile("Default.pq").Exists()) << "an empty queue writes no file";
}

TEST_F(QuitSequenceTest, QuitTwiceWithinTheTimerPeriodClosesInOnePass)
{
    Start();
    ASSERT_TRUE(app->ChooseMenuItem(Item("FileQuit")));
    // 30 ms is well inside the timer's 100 ms period, so the second Quit arrives while the first
    // one's timer is still running.
    QTest::qWait(30);
    ASSERT_TRUE(app->ChooseMenuItem(Item("FileQuit")));
    ASSERT_TRUE(WaitForQuit());
}

// A save that fails at quit is shown, and the saves after it still run.
TEST_F(QuitSequenceTest, AFailedPreferencesSaveIsShownAndTheQueueIsStillSaved)
{
    Start();
    ModuleGlobals::PrintQueue = QueueLines::Records({"queued"});
    // The file has to go first, since mkdir fails on a name that exists. Doing this after Start()
    // lets the start read its preferences normally.
    ASSERT_TRUE(QDir().remove(ModuleGlobals::PreferencesFile().ShellPath()));
    ASSERT_TRUE(QDir().mkdir(ModuleGlobals::PreferencesFile().ShellPath())) << "a folder where the file must go";

    ASSERT_TRUE(app->ChooseMenuItem(Item("FileQuit")));
    ASSERT_TRUE(WaitForQuit());
    EXPECT_EQ(alerts, QStringList{"Error accessing file."}) << alerts.join("|").toStdString();
    EXPECT_EQ(TextFile::ReadAll(DataFile("Default.pq"), TextEncoding::MacRoman), "queued\n");
}

TEST_F(QuitSequenceTest, AFailedQueueSaveIsShownAfterThePreferencesAreSaved)
{
    Start();
    ModuleGlobals::PrintQueue = QueueLines::Records({"queued"});
    // With two arguments Value() stores an entry; with one it reads it.
    ModuleGlobals::Prefs->Value("Marker", "kept");
    // The mkdir succeeds only because a start with an empty queue has left no Default.pq behind.
    ASSERT_TRUE(QDir().mkdir(DataFile("Default.pq").ShellPath()));

    ASSERT_TRUE(app->ChooseMenuItem(Item("FileQuit")));
    ASSERT_TRUE(WaitForQuit());
    EXPECT_EQ(alerts, QStringList{"Error accessing file."}) << alerts.join("|").toStdString();
    Dictionary saved;
    KeyValueFile::ReadInto(ModuleGlobals::PreferencesFile(), saved);
    EXPECT_EQ(saved.Value("Marker"), "kept");
}

// Nothing read during the shutdown may bring a closed window back.
TEST_F(QuitSequenceTest, NoWindowIsCreatedOnceTheMainWindowHasClosed)
{
    Start();
    ASSERT_TRUE(app->ChooseMenuItem(Item("FileQuit")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return WindowLayoutEditor::Peek() == nullptr; }, 1000));
    // Counted between the two passes, when the main window is gone but the quit has not finished.
    const int windows = app->WindowCount();

    // Instance() normally creates a missing window, but during the shutdown it returns null. The
    // badge update, the exception handler and the menu command below must each cope with that.
    EXPECT_EQ(WindowLayoutEditor::Instance(), nullptr);
    MainWindowModule::UpdatePrintQueueBadge(3);
    EXPECT_TRUE(app->Event_UnhandledException(RuntimeException("late")));
    EXPECT_TRUE(app->ChooseMenuItem(Item("WindowCheck")));
    EXPECT_EQ(app->WindowCount(), windows);
    EXPECT_EQ(WindowLayoutEditor::Peek(), nullptr);

    ASSERT_TRUE(WaitForQuit());
    EXPECT_EQ(app->WindowCount(), 0);
}

TEST_F(QuitSequenceTest, PageSetupWithoutTheDialogKeepsAnExistingSetupAndForgetsACancelledOne)
{
    Start();
    int dialogsShown = 0;
    bool confirm = false;
    // Both locals are captured by reference, so changing confirm later changes how the next dialog
    // is answered.
    printBackend->SetPageSetupAction([&](PrinterSetup&) {
        ++dialogsShown;
        return confirm;
    });

    EXPECT_FALSE(app->doPageSetup(false)) << "no setup yet: the dialog is shown anyway, and cancelled";
    EXPECT_EQ(dialogsShown, 1);
    EXPECT_EQ(app->printer(), nullptr);

    confirm = true;
    EXPECT_TRUE(app->doPageSetup(true));
    ASSERT_NE(app->printer(), nullptr);
    EXPECT_EQ(app->printer()->MaxHorizontalResolution(), -1);
    EXPECT_EQ(app->printer()->MaxVerticalResolution(), -1);
    EXPECT_EQ(app->printer(), ModuleGlobals::PageSetup);

    EXPECT_TRUE(app->doPageSetup(false));
    // The two are the cancelled first dialog and the confirmed second one; the call above added
    // none.
    EXPECT_EQ(dialogsShown, 2) << "an existing setup needs no dialog";
    confirm = false;
    EXPECT_FALSE(app->doPageSetup(true));
    EXPECT_NE(app->printer(), nullptr) << "cancelling the asked-for dialog keeps the setup";
}

TEST_F(QuitSequenceTest, MainWindowIsOneImplicitInstanceMadeHiddenAndOpened)
{
    WritePreferences();
    app->Event_Open();
    WindowLayoutEditor* main = WindowLayoutEditor::Peek();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(WindowLayoutEditor::Instance(), main) << "reading it again gives the same window";
    // The last window closing would quit.
    app->AutoQuit = false;
    main->CloseNow();
    Flush();
    EXPECT_EQ(WindowLayoutEditor::Peek(), nullptr) << "a closed window is forgotten";

    // Outside a shutdown, asking for the instance after a close creates a new window, unlike
    // during the quit.
    WindowLayoutEditor* again = WindowLayoutEditor::Instance();
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(again->Visible()) << "made hidden";
    EXPECT_TRUE(again->IsOpen());
    // The menu bar is in place although Show() was never called, so opening does not depend on the
    // window being visible.
    EXPECT_EQ(again->MenuBar(), &MainMenuBarQuillmark::Instance()) << "its Open ran";
}
