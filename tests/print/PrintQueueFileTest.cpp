// The print-queue file: read at start and on an account switch, written
// with the other check files (or removed once nothing is queued).
#include "app/Alerts.h"
#include "app/DataFolder.h"
#include "app/ModuleGlobals.h"
#include "framework/core/RuntimeException.h"
#include "framework/io/TextFile.h"
#include "print/CheckFiles.h"
#include "print/PrintQueueFile.h"
#include "support/QueueLines.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

class PrintQueueFileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(ModuleGlobals::EnsureDataFolder());
        ModuleGlobals::Prefs = std::make_shared<Dictionary>();
        ModuleGlobals::SetCurrentAccount(QStringLiteral("Home"));
        file = ModuleGlobals::DataFolder().Child(QStringLiteral("Home.pq"));
        file.Delete();
        ModuleGlobals::PrintQueue.clear();
        // The message, and apart what it says of the file on its further lines.
        Alerts::SetPresenter([this](const QString& message) {
            alerts.append(message.section(QLatin1Char('\n'), 0, 0));
            alertDetails.append(message.section(QLatin1Char('\n'), 1));
        });
    }
    void TearDown() override
    {
        Alerts::SetPresenter({});
        ModuleGlobals::PrintQueue.clear();
        ModuleGlobals::Prefs.reset();
        CheckFiles::Forget();
        QDir(ModuleGlobals::DataFolder().ShellPath()).removeRecursively();
    }

    void WriteBytes(const QByteArray& bytes) { TextFile::WriteBytes(file, bytes); }
    // The queue as the program writes it, with the other check files.
    static void Save() { CheckFiles::Write(CheckFiles::Queue, true); }
    static void Queue(const QStringList& lines) { ModuleGlobals::PrintQueue = QueueLines::Records(lines); }
    static QStringList Queued() { return QueueLines::Of(ModuleGlobals::PrintQueue); }

    FolderItem file;
    QStringList alerts;
    QStringList alertDetails;
};

TEST_F(PrintQueueFileTest, QueueRoundTripsInOrderAndTheFileStaysUntilWrittenBack)
{
    const QStringList queue{"1\t2\t3\t1/2/26\tAnn\t10.00\tRent", "1\t2\t4\t1/3/26\tBée\t5.00\tFood",
                            "1\t2\t5\t1/4/26\tCy\t7.50\t"};
    Queue(queue);
    Save();
    EXPECT_TRUE(TextFile::ReadBytes(file).endsWith('\n'));

    Queue({"older record"});
    PrintModule::LoadPrintQueue(file);
    EXPECT_EQ(Queued(), queue) << "loading replaces the queue";
    EXPECT_EQ(TextFile::ReadAll(file, TextEncoding::UTF8).split('\n').size(), 4)
        << "the file keeps the checks until the queue is written back";

    // Printed and emptied since: writing back removes the file, which
    // would otherwise bring those checks back at the next start.
    ModuleGlobals::PrintQueue.clear();
    Save();
    EXPECT_FALSE(file.Exists());
}

TEST_F(PrintQueueFileTest, RecordsAreWrittenAsUTF8AndOlderMacRomanFilesStillRead)
{
    Queue({QString::fromUtf8("1\t2\t3\t\tRen\u00e9e \u20ac\t10.00\t")});
    Save();
    EXPECT_EQ(TextFile::ReadBytes(file), QByteArray("1\t2\t3\t\tRen\xC3\xA9" "e \xE2\x82\xAC\t10.00\t\n"));
    PrintModule::LoadPrintQueue(file);
    EXPECT_EQ(Queued(), QStringList{QString::fromUtf8("1\t2\t3\t\tRen\u00e9e \u20ac\t10.00\t")});

    WriteBytes("1\t2\t3\t\tRen\x8E" "e\t10.00\t\r"); // MacRoman
    PrintModule::LoadPrintQueue(file);
    EXPECT_EQ(Queued(), QStringList{QString::fromUtf8("1\t2\t3\t\tRen\u00e9e\t10.00\t")});
}

TEST_F(PrintQueueFileTest, ReadingDropsEmptyLinesWhateverTheLineEndings)
{
    struct Case
    {
        QByteArray bytes;
        QStringList queue;
    };
    const QString a = "1\t2\t3\td\ta\t1.00\tm", b = "1\t2\t4\td\tb\t2.00\t", c = "1\t2\t5\td\tc\t3.00\t";
    const Case cases[] = {
        {(a + "\n" + b + "\n").toUtf8(), {a, b}},
        {(a + "\r\n\r\n" + b).toUtf8(), {a, b}},
        {(a + "\r\r" + b + "\r").toUtf8(), {a, b}},
        {(a + "\n\r\n" + b + "\r" + c).toUtf8(), {a, b, c}},
        {"", {}},
        {"\n\r\n", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes.toStdString());
        WriteBytes(c.bytes);
        PrintModule::LoadPrintQueue(file);
        EXPECT_EQ(Queued(), c.queue);
    }
}

// Lines that are no record come back as they were read, in their place;
// fields beyond the seventh are dropped and missing ones are empty.
TEST_F(PrintQueueFileTest, EveryLineComesBackInItsPlace)
{
    WriteBytes("no record\nr\ta\t9\nr\ta\t1\td\tp\t1.00\tm\textra\n");
    PrintModule::LoadPrintQueue(file);
    ASSERT_EQ(ModuleGlobals::PrintQueue.size(), 3);
    EXPECT_FALSE(ModuleGlobals::PrintQueue[0].IsCheck());
    Save();
    EXPECT_EQ(TextFile::ReadBytes(file), "no record\nr\ta\t9\t\t\t\t\nr\ta\t1\td\tp\t1.00\tm\n");
}

TEST_F(PrintQueueFileTest, AnEmptyQueueWritesNoFile)
{
    Save();
    EXPECT_FALSE(file.Exists());
}

// A queue file that cannot be read, or does not read as a queue, holds the
// only copy of its checks: it is reported with its name, an empty queue
// never removes it, and a queue written in its place sets it aside first.
TEST_F(PrintQueueFileTest, AQueueFileThatDoesNotReadIsReportedNeverRemovedAndSetAsideBeforeItIsReplaced)
{
    enum Kind { Folder, TooLarge, Bytes };
    struct Case
    {
        const char* name;
        Kind kind;
        QByteArray bytes;
    };
    QByteArray random(3000, Qt::Uninitialized);
    for (qsizetype i = 0; i < random.size(); ++i)
        random[i] = char((i * 7919 + (i >> 3) * 31) & 0xFF);
    const Case cases[] = {
        {"a folder nobody can read", Folder, {}},
        {"larger than any queue", TooLarge, "1\t2\t3\td\tp\t1.00\tm\n"},
        {"random bytes", Bytes, random},
        {"text with no record", Bytes, "Dear Sir,\nthank you.\n"},
    };
    const FolderItem backup = ModuleGlobals::DataFolder().Child("Home.pq.bak");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(file.ShellPath()).removeRecursively();
        QFile::remove(file.ShellPath());
        QDir(backup.ShellPath()).removeRecursively();
        QFile::remove(backup.ShellPath());
        alerts.clear();
        alertDetails.clear();
        if (c.kind == Folder) {
            ASSERT_TRUE(QDir().mkdir(file.ShellPath()));
        } else {
            QFile out(file.ShellPath());
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            out.write(c.bytes);
            if (c.kind == TooLarge) {
                ASSERT_TRUE(out.resize(64 * 1024 * 1024)); // sparse: no disk is used
            }
        }
        const qint64 size = QFileInfo(file.ShellPath()).size();

        Queue({"older record"});
        PrintModule::LoadPrintQueue(file);
        EXPECT_EQ(alerts, QStringList{"Error accessing file."});
        EXPECT_TRUE(alertDetails.value(0).contains(file.ShellPath())) << alertDetails.value(0).toStdString();
        EXPECT_TRUE(ModuleGlobals::PrintQueue.isEmpty());

        // Nothing queued: the file stays as it is.
        Save();
        EXPECT_TRUE(file.Exists());
        EXPECT_EQ(QFileInfo(file.ShellPath()).size(), size);
        EXPECT_FALSE(backup.Exists());

        // A check queued since: the old file goes aside, the new one is written.
        Queue({"1\t2\t9\td\tnew\t5.00\t"});
        Save();
        EXPECT_EQ(TextFile::ReadBytes(file), "1\t2\t9\td\tnew\t5.00\t\n");
        if (c.kind == Folder) {
            EXPECT_TRUE(backup.Directory());
        } else {
            QFile kept(backup.ShellPath());
            ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
            EXPECT_EQ(kept.size(), size);
            EXPECT_TRUE(kept.read(c.bytes.size()) == c.bytes);
        }
    }
}

TEST_F(PrintQueueFileTest, AWriteOrRemoveErrorReachesTheCaller)
{
    ASSERT_TRUE(QDir().mkdir(file.ShellPath()));
    ASSERT_TRUE(QDir().mkdir(file.Child(QStringLiteral("inside")).ShellPath())) << "a folder that cannot be removed";
    Queue({"r\ta\t1\td\tp\t1.00\tm"});
    EXPECT_THROW(Save(), IOException);
    ModuleGlobals::PrintQueue.clear();
    EXPECT_THROW(Save(), IOException);
    EXPECT_TRUE(file.Exists());
}
