// Files that change together: whatever step a kill cuts the writing at,
// the next start finds every file of the group old or every file new; a
// failure before the journal changes nothing; a journal that is no journal
// is kept aside; and the writer thread runs its jobs in order.
#include "framework/io/BackgroundWriter.h"
#include "framework/io/FileGroup.h"
#include "framework/io/TextFile.h"

#include "framework/core/QtPrinters.h"
#include "framework/io/FullDisk.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <atomic>

namespace {

const QString Journal = QStringLiteral("Checks.journal");

struct FileGroupTest : ::testing::Test
{
    QTemporaryDir temp;
    FolderItem folder{temp.path()};

    void Put(const QString& name, const QByteArray& bytes) { TextFile::WriteBytes(folder.Child(name), bytes); }

    // The regular files of the folder, temporary files of a cut-off
    // replacement left out (they are not read by anything).
    QMap<QString, QByteArray> Files() const
    {
        QMap<QString, QByteArray> files;
        for (const QString& name : QDir(folder.ShellPath()).entryList(QDir::Files))
            if (name == Journal || !name.contains(QLatin1Char('.')) || name.count(QLatin1Char('.')) == 1)
                files.insert(name, TextFile::ReadBytes(folder.Child(name)));
        return files;
    }
};

// A check committed and queued: its register row, its queue record and the
// next number; the queue file did not exist before.
const QMap<QString, QByteArray> Before{{"Vire.csv", "CurrentCheckNumber\t;\t41\n"},
                                       {"Default.csv", "row 0\n"},
                                       {"Stale.pq", "printed long ago\n"}};
const FileGroup::Changes Commit{{"Vire.csv", QByteArray("CurrentCheckNumber\t;\t42\n")},
                                {"Default.csv", QByteArray("row 0\nrow 1, check 41\n")},
                                {"Default.pq", QByteArray("check 41\n")},
                                {"Stale.pq", std::nullopt}};
const QMap<QString, QByteArray> After{{"Vire.csv", "CurrentCheckNumber\t;\t42\n"},
                                      {"Default.csv", "row 0\nrow 1, check 41\n"},
                                      {"Default.pq", "check 41\n"}};

} // namespace

TEST_F(FileGroupTest, AKillAtAnyStepLeavesTheGroupWhollyOldOrWhollyNew)
{
    // Cut after the journal (1), after each of the four files (2 to 5), or
    // not at all (6). A kill before the journal is in place is a failure to
    // write it: the next test.
    for (int cut = 1; cut <= 6; ++cut) {
        SCOPED_TRACE(cut);
        for (const QString& name : QDir(folder.ShellPath()).entryList(QDir::Files))
            QFile::remove(folder.Child(name).ShellPath());
        for (auto it = Before.begin(); it != Before.end(); ++it)
            Put(it.key(), it.value());

        int steps = 0;
        EXPECT_EQ(FileGroup::Write(folder, Journal, Commit, [&] { return ++steps < cut; }), QString());
        const FileGroup::Recovery recovery = FileGroup::Recover(folder, Journal);

        EXPECT_EQ(recovery, cut < 6 ? FileGroup::Recovery::Completed : FileGroup::Recovery::NoJournal);
        EXPECT_EQ(Files(), After);
        EXPECT_FALSE(folder.Child(Journal).Exists());
    }
}

TEST_F(FileGroupTest, AFailureBeforeTheJournalChangesNothingAndOneAfterItIsCompletedLater)
{
    for (auto it = Before.begin(); it != Before.end(); ++it)
        Put(it.key(), it.value());
    {
        FullDisk full(16);
        ASSERT_TRUE(full.Limited());
        EXPECT_FALSE(FileGroup::Write(folder, Journal, Commit).isEmpty());
    }
    EXPECT_EQ(Files(), Before) << "no journal, no file changed";

    // The queue's place is taken by a folder: every other file is written,
    // and the journal stays to finish the group once the place is free.
    ASSERT_TRUE(QDir(folder.ShellPath()).mkdir("Default.pq"));
    EXPECT_FALSE(FileGroup::Write(folder, Journal, Commit).isEmpty());
    EXPECT_TRUE(folder.Child(Journal).Exists());
    EXPECT_EQ(FileGroup::Recover(folder, Journal), FileGroup::Recovery::Failed);
    ASSERT_TRUE(QDir(folder.ShellPath()).rmdir("Default.pq"));
    EXPECT_EQ(FileGroup::Recover(folder, Journal), FileGroup::Recovery::Completed);
    EXPECT_EQ(Files(), After);
}

TEST_F(FileGroupTest, TheJournalReadsBackAndRefusesWhatIsNoWholeJournal)
{
    const QByteArray journal = FileGroup::EncodeJournal(Commit);
    EXPECT_EQ(FileGroup::DecodeJournal(journal), Commit);
    const FileGroup::Changes binary{{"a", QByteArray("\n\0end\nwrite 1 1\n", 16)}, {"b", QByteArray()}};
    EXPECT_EQ(FileGroup::DecodeJournal(FileGroup::EncodeJournal(binary)), binary);

    const QByteArray outside = FileGroup::EncodeJournal({{"x", QByteArray("evil")}}).replace("\nx", "\n/");
    for (const QByteArray& bad : {journal.left(journal.size() - 1), journal.left(40), QByteArray("end\n"), outside,
                                  QByteArray(journal).replace("write 8", "write 9")}) {
        SCOPED_TRACE(bad.toStdString());
        EXPECT_FALSE(FileGroup::DecodeJournal(bad).has_value());
    }
    EXPECT_FALSE(FileGroup::Write(folder, Journal, {{"../escape", QByteArray("x")}, {"b", QByteArray()}}).isEmpty());
    EXPECT_FALSE(FolderItem(temp.path() + "/../escape").Exists());

    // A journal cut short is kept aside and changes nothing.
    Put("Default.csv", "row 0\n");
    Put(Journal, journal.left(journal.size() / 2));
    EXPECT_EQ(FileGroup::Recover(folder, Journal), FileGroup::Recovery::Unreadable);
    EXPECT_EQ(TextFile::ReadBytes(folder.Child("Default.csv")), "row 0\n");
    EXPECT_FALSE(folder.Child(Journal).Exists());
    EXPECT_TRUE(folder.Child(Journal + ".bak").Exists());
}

TEST(BackgroundWriterTest, JobsRunInOrderOffTheCallingThreadAndTheirFailuresAreKept)
{
    BackgroundWriter writer;
    std::atomic<int> last{0};
    std::atomic<bool> inOrder{true};
    const std::thread::id caller = std::this_thread::get_id();
    std::atomic<bool> elsewhere{true};
    for (int i = 1; i <= 50; ++i) {
        writer.Submit([&, i] {
            inOrder = inOrder && last.exchange(i) == i - 1;
            elsewhere = elsewhere && std::this_thread::get_id() != caller;
            return i % 20 == 0 ? QStringLiteral("failed %1").arg(i) : QString();
        });
    }
    writer.Wait();
    EXPECT_EQ(last, 50) << "Wait returns once every job has run";
    EXPECT_TRUE(inOrder);
    EXPECT_TRUE(elsewhere);
    const BackgroundWriter::Outcome outcome = writer.TakeOutcome();
    EXPECT_EQ(outcome.failures, QStringList({"failed 20", "failed 40"}));
    EXPECT_EQ(outcome.succeeded, 48);
    EXPECT_TRUE(writer.TakeOutcome().failures.isEmpty());
}
