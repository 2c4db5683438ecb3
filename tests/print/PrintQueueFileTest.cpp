// The print-queue file: read at start, written back (or removed) at quit.
#include "app/Alerts.h"
#include "app/DataFolder.h"
#include "app/ModuleGlobals.h"
#include "framework/io/TextFile.h"
#include "print/PrintQueueFile.h"

#include <QDir>
#include <gtest/gtest.h>

class PrintQueueFileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(ModuleGlobals::EnsureDataFolder());
        file = ModuleGlobals::DataFolder().Child(QStringLiteral("Home.pq"));
        file.Delete();
        ModuleGlobals::PrintQueue.clear();
        Alerts::SetPresenter([this](const QString& message) { alerts << message; });
    }
    void TearDown() override
    {
        Alerts::SetPresenter({});
        ModuleGlobals::PrintQueue.clear();
        QDir(ModuleGlobals::DataFolder().ShellPath()).removeRecursively();
    }

    void WriteBytes(const QByteArray& bytes) { TextFile::WriteBytes(file, bytes); }

    FolderItem file;
    QStringList alerts;
};

TEST_F(PrintQueueFileTest, QueueRoundTripsInOrderAndTheFileStaysUntilWrittenBack)
{
    const QStringList queue{"1\t2\t3\t1/2/26\tAnn\t10.00\tRent", "1\t2\t4\t1/3/26\tBée\t5.00\tFood",
                            "1\t2\t5\t1/4/26\tCy\t7.50\t"};
    ModuleGlobals::PrintQueue = queue;
    ModuleGlobals::SavePrintQueue(file);
    EXPECT_TRUE(TextFile::ReadBytes(file).endsWith('\n'));

    ModuleGlobals::PrintQueue = {"older record"};
    ModuleGlobals::LoadPrintQueue(file);
    EXPECT_EQ(ModuleGlobals::PrintQueue, queue) << "loading replaces the queue";
    EXPECT_EQ(TextFile::ReadAll(file, TextEncoding::UTF8).split('\n').size(), 4)
        << "the file keeps the checks until the queue is written back";

    // Printed and emptied since: writing back removes the file, which
    // would otherwise bring those checks back at the next start.
    ModuleGlobals::PrintQueue.clear();
    ModuleGlobals::SavePrintQueue(file);
    EXPECT_FALSE(file.Exists());
}

TEST_F(PrintQueueFileTest, RecordsAreWrittenAsUTF8AndOlderMacRomanFilesStillRead)
{
    ModuleGlobals::PrintQueue = {QString::fromUtf8("1\t2\t3\t\tRen\u00e9e \u20ac\t10.00\t")};
    ModuleGlobals::SavePrintQueue(file);
    EXPECT_EQ(TextFile::ReadBytes(file), QByteArray("1\t2\t3\t\tRen\xC3\xA9" "e \xE2\x82\xAC\t10.00\t\n"));
    ModuleGlobals::LoadPrintQueue(file);
    EXPECT_EQ(ModuleGlobals::PrintQueue, QStringList{QString::fromUtf8("1\t2\t3\t\tRen\u00e9e \u20ac\t10.00\t")});

    WriteBytes("1\t2\t3\t\tRen\x8E" "e\t10.00\t\r"); // MacRoman
    ModuleGlobals::LoadPrintQueue(file);
    EXPECT_EQ(ModuleGlobals::PrintQueue, QStringList{QString::fromUtf8("1\t2\t3\t\tRen\u00e9e\t10.00\t")});
}

TEST_F(PrintQueueFileTest, ReadingDropsEmptyLinesWhateverTheLineEndings)
{
    struct Case
    {
        QByteArray bytes;
        QStringList queue;
    };
    const Case cases[] = {
        {"a\nb\n", {"a", "b"}},
        {"a\r\n\r\nb", {"a", "b"}},
        {"a\r\rb\r", {"a", "b"}},
        {"a\n\r\nb\rc", {"a", "b", "c"}},
        {"", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes.toStdString());
        WriteBytes(c.bytes);
        ModuleGlobals::LoadPrintQueue(file);
        EXPECT_EQ(ModuleGlobals::PrintQueue, c.queue);
    }
}

TEST_F(PrintQueueFileTest, AnEmptyQueueWritesNothingAndEmptyRecordsLeaveNoLine)
{
    ModuleGlobals::SavePrintQueue(file);
    EXPECT_FALSE(file.Exists());
    ModuleGlobals::PrintQueue = {"", ""};
    ModuleGlobals::SavePrintQueue(file);
    EXPECT_EQ(TextFile::ReadBytes(file), QByteArray());
    ModuleGlobals::SavePrintQueue(FolderItem());
}

TEST_F(PrintQueueFileTest, AFileThatCannotBeReadIsReportedAndKept)
{
    ASSERT_TRUE(QDir().mkdir(file.ShellPath())) << "a folder of the file's name cannot be read as text";
    ModuleGlobals::PrintQueue = {"older record"};
    ModuleGlobals::LoadPrintQueue(file);
    EXPECT_EQ(alerts, QStringList{"Error accessing file."});
    EXPECT_TRUE(ModuleGlobals::PrintQueue.isEmpty());
    EXPECT_TRUE(file.Exists()) << "the only copy of those checks is not deleted";
}

TEST_F(PrintQueueFileTest, AWriteOrRemoveErrorReachesTheCaller)
{
    ASSERT_TRUE(QDir().mkdir(file.ShellPath()));
    ASSERT_TRUE(QDir().mkdir(file.Child(QStringLiteral("inside")).ShellPath())) << "a folder that cannot be removed";
    ModuleGlobals::PrintQueue = {"record"};
    EXPECT_THROW(ModuleGlobals::SavePrintQueue(file), IOException);
    ModuleGlobals::PrintQueue.clear();
    EXPECT_THROW(ModuleGlobals::SavePrintQueue(file), IOException);
    EXPECT_TRUE(file.Exists());
}
