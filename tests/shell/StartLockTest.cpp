// The data folder's lock at the start: whatever a run that ended without
// letting go left in its place is taken over; what cannot be told from a
// lock is named in a message and left as it is; a run that holds the lock
// ends the start, bringing the running one forward or saying so.
#include "../app/AppTestSupport.h"

#include "app/Messages.h"
#include "framework/app/SingleInstance.h"
#include "framework/io/TextFile.h"
#include "shell/StartLock.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <QTest>

#include <atomic>
#include <functional>
#include <future>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class StartLockTest : public DataFolderTest
{
protected:
    void SetUp() override
    {
        DataFolderTest::SetUp();
        ASSERT_TRUE(ModuleGlobals::EnsureDataFolder());
    }

    static FolderItem Folder() { return ModuleGlobals::DataFolder(); }
    static FolderItem Lock() { return Folder().Child(SingleInstance::LockFileName()); }
    static QByteArray LockPath() { return QFile::encodeName(Lock().ShellPath()); }
};

struct Leftover
{
    const char* kind;
    std::function<void()> make;
};

} // namespace

TEST_F(StartLockTest, WhatARunThatEndedLeftIsTakenOver)
{
    const QByteArray host = QSysInfo::machineHostName().toUtf8();
    const Leftover leftovers[] = {
        {"nothing", [] {}},
        {"an empty file", [] { TextFile::WriteBytes(Lock(), ""); }},
        {"junk", [] { TextFile::WriteBytes(Lock(), QByteArray("\x00\xff\x13junk\n\n\x80", 10).repeated(40)); }},
        {"another host's lock", [] { TextFile::WriteBytes(Lock(), "4242\nquillmark\nelsewhere.example.org\n"); }},
        {"this host's lock of a process gone",
         [host] { TextFile::WriteBytes(Lock(), "2147483646\nquillmark\n" + host + "\n"); }},
        {"an empty folder", [] { ASSERT_TRUE(Lock().CreateAsFolder()); }},
    };
    for (const Leftover& leftover : leftovers) {
        SCOPED_TRACE(leftover.kind);
        alerts.clear();
        leftover.make();
        {
            SingleInstance instance(Folder());
            EXPECT_EQ(StartLock::Take(instance), StartLock::Outcome::GoOn);
            EXPECT_TRUE(alerts.isEmpty());
            ASSERT_TRUE(QFileInfo(Lock().ShellPath()).isFile());
            EXPECT_TRUE(TextFile::ReadBytes(Lock()).startsWith(QByteArray::number(qint64(::getpid())) + '\n'));
        }
        EXPECT_FALSE(Lock().Exists()) << "a run that ends lets its lock go";
    }
}

// Each is left exactly as it was: a folder keeps its files, a link its
// target (or its lack of one), a pipe stays a pipe no one waited on.
TEST_F(StartLockTest, WhatCannotBeToldFromALockIsNamedAndLeftAsItIs)
{
    const QString notes = Folder().Child("notes.txt").ShellPath();
    const Leftover obstacles[] = {
        {"a folder with a file in it",
         [] {
             ASSERT_TRUE(Lock().CreateAsFolder());
             TextFile::WriteBytes(Lock().Child("kept.txt"), "kept");
         }},
        {"a link to a file", [notes] {
             TextFile::WriteBytes(FolderItem(notes), "my notes");
             ASSERT_TRUE(QFile::link(notes, Lock().ShellPath()));
         }},
        {"a link to nothing", [notes] { ASSERT_TRUE(QFile::link(notes + ".gone", Lock().ShellPath())); }},
        {"a pipe", [] { ASSERT_EQ(::mkfifo(LockPath().constData(), 0600), 0); }},
    };
    for (const Leftover& obstacle : obstacles) {
        SCOPED_TRACE(obstacle.kind);
        alerts.clear();
        QDir(Lock().ShellPath()).removeRecursively();
        ::unlink(LockPath().constData());
        QFile::remove(notes);
        obstacle.make();
        struct stat before = {};
        ASSERT_EQ(::lstat(LockPath().constData(), &before), 0);

        SingleInstance instance(Folder());
        EXPECT_EQ(StartLock::Take(instance), StartLock::Outcome::Blocked);
        ASSERT_EQ(alerts.size(), 1);
        EXPECT_TRUE(alerts[0].contains(Lock().ShellPath())) << alerts[0].toStdString();

        struct stat after = {};
        ASSERT_EQ(::lstat(LockPath().constData(), &after), 0);
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(after.st_mode, before.st_mode);
        EXPECT_FALSE(QFile::exists(notes + ".gone"));
        if (QFile::exists(notes)) {
            EXPECT_EQ(TextFile::ReadBytes(FolderItem(notes)), "my notes");
        }
        if (S_ISDIR(after.st_mode)) {
            EXPECT_EQ(TextFile::ReadBytes(Lock().Child("kept.txt")), "kept");
        }
    }
}

TEST_F(StartLockTest, ARunningStartIsBroughtForward)
{
    // The running program answers from its own event loop, as a process of
    // its own would while this start waits.
    std::atomic<int> woken = 0;
    std::promise<SingleInstance::Start> started;
    std::unique_ptr<QThread> running(QThread::create([&] {
        SingleInstance instance(Folder());
        instance.OnActivate = [&] { ++woken; };
        started.set_value(instance.Acquire());
        QEventLoop().exec();
    }));
    running->start();
    ASSERT_EQ(started.get_future().get(), SingleInstance::Start::First);

    SingleInstance second(Folder());
    EXPECT_EQ(StartLock::Take(second), StartLock::Outcome::AlreadyRunning);
    EXPECT_TRUE(QTest::qWaitFor([&] { return woken == 1; }, 5000));
    EXPECT_TRUE(alerts.isEmpty());
    EXPECT_TRUE(QFileInfo(Lock().ShellPath()).isFile()) << "the running one keeps its lock";
    running->quit();
    running->wait();
}

// A run that holds the lock and listens, but whose event loop does not run
// (it hangs): the request lands in the socket all the same, and no answer
// comes. The start says so in a window rather than ending without one.
TEST_F(StartLockTest, ARunningStartThatDoesNotAnswerIsSaid)
{
    SingleInstance hung(Folder());
    ASSERT_EQ(hung.Acquire(), SingleInstance::Start::First);
    int woken = 0;
    hung.OnActivate = [&] { ++woken; };

    SingleInstance second(Folder());
    EXPECT_EQ(StartLock::Take(second), StartLock::Outcome::AlreadyRunning);
    EXPECT_EQ(alerts, QStringList{Messages::AlreadyRunning()});
    EXPECT_EQ(woken, 0);
}

// A run that holds the lock and cannot be reached (it hangs, or it runs on
// another host over a shared folder): the start says so in a window.
TEST_F(StartLockTest, ARunningStartThatCannotBeReachedIsSaid)
{
    const int held = ::open(LockPath().constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);

    SingleInstance second(Folder());
    EXPECT_EQ(StartLock::Take(second), StartLock::Outcome::AlreadyRunning);
    EXPECT_EQ(alerts, QStringList{Messages::AlreadyRunning()});
    ::close(held);
}
