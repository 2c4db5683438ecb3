// The program as separate processes on one data folder: a second start
// brings the running one to the front and ends without touching any file, a
// lock left by a crashed run blocks nothing, and SIGTERM ends the program
// the normal way, with everything saved.
#include "app/DataFolder.h"
#include "framework/app/SingleInstance.h"
#include "framework/io/TextFile.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <utility>

namespace {

constexpr int Generous = 30000; // ms: a sanitizer build on a loaded machine starts slowly

class RunningProgramTest : public ::testing::Test
{
protected:
    QTemporaryDir home;
    FolderItem dataFolder = FolderItem(home.path()).Child(ModuleGlobals::AppDataFolder);
    std::vector<std::unique_ptr<QProcess>> programs;

    void TearDown() override
    {
        for (auto& program : programs) {
            if (program->state() != QProcess::NotRunning) {
                program->kill();
                program->waitForFinished(Generous);
            }
        }
    }

    QProcess& Launch()
    {
        auto program = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_DATA_HOME", home.path());
        env.insert("XDG_RUNTIME_DIR", QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation));
        env.insert("QT_QPA_PLATFORM", "offscreen");
        program->setProcessEnvironment(env);
        program->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        program->start(QStringLiteral(QM_PROGRAM), {});
        EXPECT_TRUE(program->waitForStarted(Generous));
        programs.push_back(std::move(program));
        return *programs.back();
    }

    // A started program has made its crash-report settings (its first event
    // ran) and written the preferences once its main window applied the
    // stored layout (the window is open).
    QProcess& LaunchAndWaitUntilStarted()
    {
        QFile::remove(dataFolder.Child("CrashReport.settings").ShellPath());
        QFile::remove(dataFolder.Child("Vire.csv").ShellPath());
        QProcess& program = Launch();
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return dataFolder.Child("CrashReport.settings").Exists() && dataFolder.Child("Vire.csv").Exists(); },
            Generous));
        return program;
    }

    static bool Ends(QProcess& program)
    {
        return QTest::qWaitFor([&] { return program.state() == QProcess::NotRunning; }, Generous);
    }

    // Every file of the data folder: name, size, contents and time of change.
    QStringList Snapshot() const
    {
        QStringList files;
        for (const QFileInfo& info : QDir(dataFolder.ShellPath()).entryInfoList(QDir::Files | QDir::Hidden, QDir::Name))
            files << info.fileName() + ' ' + QString::number(info.size()) + ' '
                         + info.lastModified().toString(Qt::ISODateWithMs) + ' '
                         + QString::fromLatin1(TextFile::ReadBytes(FolderItem(info.filePath())).toHex());
        return files;
    }
};

} // namespace

TEST_F(RunningProgramTest, ASecondStartWakesTheRunningOneAndTouchesNoFile)
{
    // This process plays the running program.
    ASSERT_TRUE(dataFolder.CreateAsFolder());
    SingleInstance running(dataFolder);
    ASSERT_EQ(running.Acquire(), SingleInstance::Start::First);
    int woken = 0;
    running.OnActivate = [&] { ++woken; };
    TextFile::WriteBytes(dataFolder.Child("Default.csv"), "the register\n");
    const QStringList before = Snapshot();

    QProcess& second = Launch();
    ASSERT_TRUE(Ends(second));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return woken == 1; }, Generous)) << "the running program was asked to the front";
    EXPECT_EQ(Snapshot(), before);
}

TEST_F(RunningProgramTest, TheRealProgramRunsOnceAndSavesWhenTerminated)
{
    QProcess& first = LaunchAndWaitUntilStarted();
    const QStringList before = Snapshot();

    QProcess& second = Launch();
    ASSERT_TRUE(Ends(second));
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_EQ(Snapshot(), before) << "the second start changed a file";
    EXPECT_EQ(first.state(), QProcess::Running);

    ASSERT_EQ(::kill(pid_t(first.processId()), SIGTERM), 0);
    ASSERT_TRUE(Ends(first));
    EXPECT_EQ(first.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(first.exitCode(), 0);
    EXPECT_TRUE(dataFolder.Child("Default.csv").Exists()) << "the register was saved";
    EXPECT_TRUE(TextFile::ReadAll(dataFolder.Child("Vire.csv"), TextEncoding::MacRoman).contains("MainWindowLeft"))
        << "the preferences were saved after the main window closed";
}

TEST_F(RunningProgramTest, ALockLeftByACrashedRunBlocksNoStart)
{
    QProcess& crashed = LaunchAndWaitUntilStarted();
    crashed.kill(); // SIGKILL: no chance to release anything
    ASSERT_TRUE(Ends(crashed));
    ASSERT_TRUE(dataFolder.Child(SingleInstance::LockFileName()).Exists()) << "the lock is left behind";

    QProcess& next = LaunchAndWaitUntilStarted();
    EXPECT_EQ(next.state(), QProcess::Running);
    ASSERT_EQ(::kill(pid_t(next.processId()), SIGTERM), 0);
    ASSERT_TRUE(Ends(next));
    EXPECT_EQ(next.exitCode(), 0);
}

// What a run that ended without letting go of its lock may leave in its
// place: each lets the program start, and the program's end lets it go.
TEST_F(RunningProgramTest, AStaleLockOfEachKindLetsTheProgramStart)
{
    const FolderItem lock = dataFolder.Child(SingleInstance::LockFileName());
    const std::pair<const char*, std::function<void()>> kinds[] = {
        {"empty", [&] { TextFile::WriteBytes(lock, ""); }},
        {"junk", [&] { TextFile::WriteBytes(lock, QByteArray("\x01\xfe junk \x00\x7f", 11).repeated(30)); }},
        {"another host's", [&] { TextFile::WriteBytes(lock, "31337\nquillmark\nother-host.example.org\n"); }},
        {"a folder", [&] { ASSERT_TRUE(lock.CreateAsFolder()); }},
    };
    ASSERT_TRUE(dataFolder.CreateAsFolder());
    for (const auto& [kind, make] : kinds) {
        SCOPED_TRACE(kind);
        make();
        QProcess& program = LaunchAndWaitUntilStarted();
        EXPECT_EQ(program.state(), QProcess::Running);
        ASSERT_EQ(::kill(pid_t(program.processId()), SIGTERM), 0);
        ASSERT_TRUE(Ends(program));
        EXPECT_EQ(program.exitCode(), 0);
        EXPECT_FALSE(lock.Exists());
    }
}

// A message of the start waits for an answer when SIGTERM comes (the
// preferences file is a folder): the program ends at once all the same,
// saving as it always does.
TEST_F(RunningProgramTest, ASignalEndsTheProgramWhileAStartMessageWaits)
{
    ASSERT_TRUE(dataFolder.Child("Vire.csv").CreateAsFolder());
    QProcess& program = Launch();
    // The crash-report settings are made just before the preferences are read.
    ASSERT_TRUE(QTest::qWaitFor([&] { return dataFolder.Child("CrashReport.settings").Exists(); }, Generous));
    QTest::qWait(1000);
    ASSERT_EQ(program.state(), QProcess::Running) << "the message waits";
    ASSERT_EQ(::kill(pid_t(program.processId()), SIGTERM), 0);
    ASSERT_TRUE(Ends(program));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
    EXPECT_TRUE(dataFolder.Child("Default.csv").Exists()) << "the register was saved";
}
