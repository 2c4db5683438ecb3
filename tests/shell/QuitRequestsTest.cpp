// Termination signals and the end of the desktop session quit the program
// the normal way: both passes of the quit, every save, and no message box
// that would wait for an answer no one is there to give.
#include "ShellTestSupport.h"

#include "framework/io/TextFile.h"
#include "register/RegisterModule.h"

#include <QApplication>
#include <QTimer>

#include <csignal>
#include <functional>

#include <unistd.h>
#include "support/QueueLines.h"

namespace {

// Messages written to the log instead of being shown.
QStringList& Logged()
{
    static QStringList logged;
    return logged;
}

class QuitRequestsTest : public ShellTest
{
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        Logged().clear();
        previousHandler = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& message) {
            Logged() << message;
        });
    }
    void TearDown() override
    {
        qInstallMessageHandler(previousHandler);
        ShellTest::TearDown();
    }

    FolderItem DataFile(const QString& name) const { return ModuleGlobals::DataFolder().Child(name); }

    // A started program with an entry added since the start and the
    // register window open in front, as the user left it.
    void StartWithAnEntry()
    {
        Start();
        RegisterModule::AddCheckToRegister(RegisterRow::CheckFields{"03/02/17", "101", "Acme", "Paper", "12.50", {}});
        ModuleGlobals::PrintQueue = QueueLines::Records({"1\t2\t3\t1/2/26\tAnn\t10.00\tRent"});
        ModuleGlobals::Prefs->Value("Marker", "saved");
        ASSERT_TRUE(app->ChooseMenuItem(Item("WindowRegister")));
    }

    void ExpectEverythingSaved()
    {
        EXPECT_TRUE(TextFile::ReadAll(DataFile("Default.csv"), TextEncoding::MacRoman)
                        .contains("03/02/17\t101\tAcme\tPaper\t0\t-12.50"));
        EXPECT_EQ(TextFile::ReadAll(DataFile("Default.pq"), TextEncoding::MacRoman), "1\t2\t3\t1/2/26\tAnn\t10.00\tRent\n");
        Dictionary saved;
        KeyValueFile::ReadInto(ModuleGlobals::PreferencesFile(), saved);
        EXPECT_EQ(saved.Value("Marker"), "saved");
        EXPECT_TRUE(saved.HasKey("MainWindowLeft")) << "the main window closed the normal way";
    }

    // The system's own dialogs from here on, and SIGTERM once one of them,
    // or a modal window of the program's, waits for an answer.
    void SignalOnceADialogWaits()
    {
        DialogService::Install(nullptr);
        auto* poll = new QTimer(qApp);
        QObject::connect(poll, &QTimer::timeout, poll, [poll] {
            if (!QApplication::activeModalWidget())
                return;
            ::kill(::getpid(), SIGTERM);
            poll->deleteLater();
        });
        poll->start(20);
    }

    QtMessageHandler previousHandler = nullptr;
};

class SignalTest : public QuitRequestsTest, public ::testing::WithParamInterface<int>
{
};

} // namespace

TEST_P(SignalTest, ASignalQuitsTheNormalWayAndSavesTheEntry)
{
    StartWithAnEntry();
    ASSERT_EQ(::kill(::getpid(), GetParam()), 0);
    ASSERT_TRUE(WaitForQuit());
    ExpectEverythingSaved();
    EXPECT_TRUE(alerts.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(TerminationSignals, SignalTest, ::testing::Values(SIGTERM, SIGHUP, SIGINT),
                         [](const auto& info) {
                             return std::string(info.param == SIGTERM ? "SIGTERM" : info.param == SIGHUP ? "SIGHUP" : "SIGINT");
                         });

TEST_F(QuitRequestsTest, AFailedSaveAfterASignalIsLoggedAndWaitsForNoAnswer)
{
    StartWithAnEntry();
    ASSERT_TRUE(QDir().remove(ModuleGlobals::PreferencesFile().ShellPath()));
    ASSERT_TRUE(QDir().mkdir(ModuleGlobals::PreferencesFile().ShellPath())) << "a folder where the file must go";
    ASSERT_EQ(::kill(::getpid(), SIGTERM), 0);
    ASSERT_TRUE(WaitForQuit());
    EXPECT_TRUE(alerts.isEmpty()) << "no message box";
    const QStringList logged = Logged().filter("Quillmark: Error accessing file. ");
    ASSERT_EQ(logged.size(), 1) << Logged().join('\n').toStdString();
    EXPECT_TRUE(logged[0].contains("Vire.csv")) << "the message names the file";
    EXPECT_TRUE(DataFile("Default.csv").Exists()) << "the saves after the failed one still ran";
}

TEST_F(QuitRequestsTest, TheEndOfTheSessionSavesEverythingBeforeItIsAnswered)
{
    StartWithAnEntry();
    app->QuitForSessionEnd();
    EXPECT_TRUE(Application::ShuttingDown());
    ExpectEverythingSaved();
}

TEST_F(QuitRequestsTest, ASignalDuringTheStartQuitsOnceTheStartIsDone)
{
    WritePreferences();
    app->QuitUnattended(); // before the first event
    Start();
    ASSERT_TRUE(WaitForQuit());
    EXPECT_TRUE(DataFile("Default.csv").Exists());
}

// A message of the start waits for an answer when the signal comes (the
// preferences file is a folder): it ends unanswered, the start goes on, and
// the program quits with everything saved.
TEST_F(QuitRequestsTest, ASignalEndsAMessageOfTheStart)
{
    ASSERT_TRUE(ModuleGlobals::EnsureDataFolder());
    ASSERT_TRUE(QDir().mkdir(ModuleGlobals::PreferencesFile().ShellPath()));
    Alerts::SetPresenter({}); // the message box itself
    SignalOnceADialogWaits();
    Start();
    ASSERT_TRUE(WaitForQuit());
    EXPECT_TRUE(DataFile("Default.csv").Exists()) << "the register was saved";
}

// Whatever dialog waits when the signal comes (the About box, a file
// dialog, the preferences window), its caller goes on as though it was
// dismissed, and the program quits with everything saved.
class DialogSignalTest : public QuitRequestsTest, public ::testing::WithParamInterface<const char*>
{
};

TEST_P(DialogSignalTest, ASignalEndsTheDialogAndQuits)
{
    StartWithAnEntry();
    ASSERT_TRUE(app->ChooseMenuItem(Item("WindowCheck")));
    SignalOnceADialogWaits();
    app->ChooseMenuItem(Item(GetParam()));
    ASSERT_TRUE(WaitForQuit());
    ExpectEverythingSaved();
    EXPECT_TRUE(alerts.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Dialogs, DialogSignalTest,
                         ::testing::Values("AboutVellumar", "FileLoadRecords", "ApplicationPreferences"),
                         [](const auto& info) { return std::string(info.param); });
