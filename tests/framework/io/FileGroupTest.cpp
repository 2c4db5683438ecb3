// Files that change together: whatever step a kill cuts the writing at,
// the next start finds every file of the group old or every file new; a
// failure before the journal changes nothing; a journal that is no journal
// is kept aside; and the writer thread runs its jobs in order.
#include "framework/io/BackgroundWriter.h"
#include "framework/io/FileGroup.h"
#include "framework/io/ReplacedLinks.h"
#include "framework/io/TextFile.h"
#include "framework/io/UnreadFiles.h"

#include "framework/core/QtPrinters.h"
#include "framework/io/FullDisk.h"
#include "framework/io/OrdinaryUser.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <atomic>
#include <functional>

#include <sys/stat.h>
#include <unistd.h>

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
        const FileGroup::Recovery recovery = FileGroup::Recover(folder, Journal).recovery;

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
    EXPECT_EQ(FileGroup::Recover(folder, Journal).recovery, FileGroup::Recovery::Failed);
    ASSERT_TRUE(QDir(folder.ShellPath()).rmdir("Default.pq"));
    EXPECT_EQ(FileGroup::Recover(folder, Journal).recovery, FileGroup::Recovery::Completed);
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
    EXPECT_EQ(FileGroup::Recover(folder, Journal).recovery, FileGroup::Recovery::Unreadable);
    EXPECT_EQ(TextFile::ReadBytes(folder.Child("Default.csv")), "row 0\n");
    EXPECT_FALSE(folder.Child(Journal).Exists());
    EXPECT_TRUE(folder.Child(Journal + ".bak").Exists());
}

// A file that changed after the journal was written (the user put back a
// copy, an editor saved it), or that the run which wrote the journal could
// not read, is kept as a .bak before the journal's content takes its place;
// the files the journal found as they were are replaced without one.
TEST_F(FileGroupTest, ACompletionKeepsAsideWhatChangedSinceOrWasNeverRead)
{
    const QByteArray edited = "CurrentCheckNumber\t;\t77\n";
    const struct {
        const char* name;
        bool unread;   // the run that wrote the journal could not read Vire.csv
        bool edit;     // Vire.csv changes between the journal and the completion
        bool kept;
    } cases[] = {
        {"as it was", false, false, false},
        {"changed since", false, true, true},
        {"never read", true, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const QString& name : QDir(folder.ShellPath()).entryList(QDir::Files))
            QFile::remove(folder.Child(name).ShellPath());
        for (auto it = Before.begin(); it != Before.end(); ++it)
            Put(it.key(), it.value());
        UnreadFiles::Clear();
        if (c.unread)
            UnreadFiles::Remember(folder.Child("Vire.csv"));
        int steps = 0;
        ASSERT_EQ(FileGroup::Write(folder, Journal, Commit, [&] { return ++steps < 1; }), QString());
        UnreadFiles::Clear(); // the next start
        if (c.edit)
            Put("Vire.csv", edited);

        const FileGroup::Recovered recovered = FileGroup::Recover(folder, Journal);
        EXPECT_EQ(recovered.recovery, FileGroup::Recovery::Completed);
        EXPECT_EQ(Files(), After);
        const FolderItem backup = folder.Child("Vire.csv.bak");
        EXPECT_EQ(backup.Exists(), c.kept);
        if (c.kept) {
            EXPECT_EQ(TextFile::ReadBytes(backup), c.edit ? edited : Before["Vire.csv"]);
            ASSERT_EQ(recovered.keptAside.size(), 1);
            EXPECT_EQ(recovered.keptAside[0].first, folder.Child("Vire.csv"));
            EXPECT_EQ(recovered.keptAside[0].second, backup);
        } else {
            EXPECT_TRUE(recovered.keptAside.isEmpty());
        }
        for (const char* other : {"Default.csv.bak", "Default.pq.bak", "Stale.pq.bak"})
            EXPECT_FALSE(folder.Child(other).Exists()) << other;
    }
}

// A journal of the first form says nothing of its files: every file that
// does not hold its new content already is kept before it is replaced.
TEST_F(FileGroupTest, AJournalOfTheFirstFormKeepsEveryFileItWouldChange)
{
    for (auto it = Before.begin(); it != Before.end(); ++it)
        Put(it.key(), it.value());
    Put("Default.csv", "row 0\nrow 1, check 41\n"); // written before the kill
    QByteArray journal = FileGroup::EncodeJournal(Commit);
    journal.replace("Quillmark file group 2", "Quillmark file group 1").replace(" unknown\n", "\n");
    ASSERT_TRUE(FileGroup::DecodeJournal(journal).has_value());
    Put(Journal, journal);

    const FileGroup::Recovered recovered = FileGroup::Recover(folder, Journal);
    EXPECT_EQ(recovered.recovery, FileGroup::Recovery::Completed);
    EXPECT_EQ(Files(), After);
    EXPECT_EQ(TextFile::ReadBytes(folder.Child("Vire.csv.bak")), Before["Vire.csv"]);
    EXPECT_EQ(TextFile::ReadBytes(folder.Child("Stale.pq.bak")), Before["Stale.pq"]) << "kept, not removed";
    EXPECT_FALSE(folder.Child("Default.csv.bak").Exists()) << "it held the new content already";
    EXPECT_EQ(recovered.keptAside.size(), 2);
}

// The journal is read as every file is: a pipe in its place would block the
// start for ever, a link to a device never end; a folder or a file larger
// than any journal is no journal. Each is kept aside at once, beside an
// older one that stays, and nothing else changes.
TEST_F(FileGroupTest, AJournalThatIsNoRegularFileWithinItsLimitIsKeptAsideAtOnce)
{
    const std::function<void(const QString&)> makers[] = {
        [](const QString& path) { ASSERT_EQ(::mkfifo(qPrintable(path), 0600), 0); },
        [](const QString& path) { ASSERT_EQ(::symlink("/dev/zero", qPrintable(path)), 0); },
        [](const QString& path) { ASSERT_TRUE(QDir().mkdir(path)); },
        [](const QString& path) {
            QFile out(path);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            ASSERT_TRUE(out.resize(FileGroup::JournalReadLimit + 1)); // sparse
        },
    };
    Put("Default.csv", "row 0\n");
    Put(Journal + ".bak", "an older journal kept before");
    int n = 1;
    for (const auto& make : makers) {
        SCOPED_TRACE(n);
        make(folder.Child(Journal).ShellPath());
        QElapsedTimer clock;
        clock.start();
        const FileGroup::Recovered recovered = FileGroup::Recover(folder, Journal);
        EXPECT_LT(clock.elapsed(), 1000);
        EXPECT_EQ(recovered.recovery, FileGroup::Recovery::Unreadable);
        EXPECT_FALSE(QFileInfo(folder.Child(Journal).ShellPath()).exists());
        ++n;
        const FolderItem kept = folder.Child(QStringLiteral("Checks.journal.%1.bak").arg(n));
        EXPECT_TRUE(QFileInfo(kept.ShellPath()).isSymLink() || kept.Exists());
        ASSERT_EQ(recovered.keptAside.size(), 1);
        EXPECT_EQ(recovered.keptAside[0].second, kept);
    }
    EXPECT_EQ(TextFile::ReadBytes(folder.Child(Journal + ".bak")), "an older journal kept before");
    EXPECT_EQ(TextFile::ReadBytes(folder.Child("Default.csv")), "row 0\n");
}

// The journal names the new contents, each already whole on the disk under
// a name of its own, and holds none of them: a large register is written
// once, not once in the journal and once more in its place. Cut after the
// journal, the completion puts each of them in its place, the permissions
// of the file it replaces with it; a staged file a group left before its
// journal was in place is removed, and nothing else.
TEST_F(FileGroupTest, TheJournalNamesTheNewContentsWrittenBesideItAndHoldsNoneOfThem)
{
    for (auto it = Before.begin(); it != Before.end(); ++it)
        Put(it.key(), it.value());
    ASSERT_TRUE(QFile::setPermissions(folder.Child("Vire.csv").ShellPath(), QFile::ReadOwner | QFile::WriteOwner));
    const QFile::Permissions ownerOnly = QFile::permissions(folder.Child("Vire.csv").ShellPath());
    FileGroup::Changes large = Commit;
    large[1].bytes = QByteArray(1 << 20, 'r');

    int steps = 0;
    ASSERT_EQ(FileGroup::Write(folder, Journal, large, [&] { return ++steps < 1; }), QString());
    EXPECT_LT(QFileInfo(folder.Child(Journal).ShellPath()).size(), 1024);
    const std::optional<FileGroup::Changes> journal = FileGroup::DecodeJournal(TextFile::ReadBytes(folder.Child(Journal)));
    ASSERT_TRUE(journal.has_value());
    for (const FileGroup::Change& change : *journal) {
        EXPECT_FALSE(change.bytes.has_value()) << qPrintable(change.name);
        EXPECT_EQ(change.staged.isEmpty(), change.name == "Stale.pq") << qPrintable(change.name);
    }
    Put(Journal + ".bak", "an older journal kept before");

    EXPECT_EQ(FileGroup::Recover(folder, Journal).recovery, FileGroup::Recovery::Completed);
    QMap<QString, QByteArray> after = After;
    after["Default.csv"] = large[1].bytes.value();
    EXPECT_EQ(Files(), after);
    EXPECT_EQ(QFile::permissions(folder.Child("Vire.csv").ShellPath()), ownerOnly);
    EXPECT_EQ(QDir(folder.ShellPath()).entryList({Journal + "*"}, QDir::Files), QStringList{Journal + ".bak"})
        << "nothing staged is left";

    // A group cut off before its journal leaves its staged files alone: the
    // next start removes them.
    Put(Journal + ".1", "staged, never named");
    Put(Journal + ".12", "staged, never named");
    Put(Journal + ".1x", "no staged file");
    EXPECT_EQ(FileGroup::Recover(folder, Journal).recovery, FileGroup::Recovery::NoJournal);
    EXPECT_EQ(Files(), after);
    EXPECT_EQ(QDir(folder.ShellPath()).entryList({Journal + "*"}, QDir::Files),
              QStringList({Journal + ".1x", Journal + ".bak"}));
}

// A journal left by a completion that failed names staged files that are
// still to take their places: a group written meanwhile, even one that
// fails before its own journal, never stages under their names, and a file
// written under such a name later (by whatever means) never takes a file's
// place: the completion refuses it and says so.
TEST_F(FileGroupTest, OnlyTheStagedFileTheJournalNamesTakesAFilesPlace)
{
    const auto leaveJournal = [&] {
        for (const QString& name : QDir(folder.ShellPath()).entryList(QDir::Files))
            QFile::remove(folder.Child(name).ShellPath());
        for (auto it = Before.begin(); it != Before.end(); ++it)
            Put(it.key(), it.value());
        EXPECT_TRUE(QDir(folder.ShellPath()).mkdir("Default.pq"));
        EXPECT_FALSE(FileGroup::Write(folder, Journal, Commit).isEmpty()) << "the queue's place is a folder";
        const std::optional<FileGroup::Changes> left =
            FileGroup::DecodeJournal(TextFile::ReadBytes(folder.Child(Journal)));
        EXPECT_TRUE(left.has_value());
        EXPECT_TRUE(QDir(folder.ShellPath()).rmdir("Default.pq"));
        return left ? left->at(2).staged : QString();
    };
    const QString queueStaged = leaveJournal();
    ASSERT_TRUE(folder.Child(queueStaged).Exists());
    const QByteArray journal = TextFile::ReadBytes(folder.Child(Journal));
    {
        // Each content fits, the journal does not.
        FullDisk full(64);
        ASSERT_TRUE(full.Limited());
        EXPECT_FALSE(FileGroup::Write(folder, Journal, {{"Vire.csv", QByteArray("next 43\n")},
                                                         {"Other.csv", QByteArray("row 0\n")},
                                                         {"Other.pq", QByteArray("check 42\n")}})
                         .isEmpty());
    }
    EXPECT_EQ(TextFile::ReadBytes(folder.Child(Journal)), journal);
    EXPECT_EQ(FileGroup::Recover(folder, Journal).recovery, FileGroup::Recovery::Completed);
    EXPECT_EQ(Files(), After);

    const QString overwritten = leaveJournal();
    Put(overwritten, "check 99\n");
    const FileGroup::Recovered recovered = FileGroup::Recover(folder, Journal);
    EXPECT_EQ(recovered.recovery, FileGroup::Recovery::Failed);
    EXPECT_TRUE(recovered.error.contains("Default.pq")) << qPrintable(recovered.error);
    EXPECT_FALSE(folder.Child("Default.pq").Exists());
    EXPECT_EQ(TextFile::ReadBytes(folder.Child("Vire.csv")), Commit[0].bytes.value()) << "the rest is in place";
}

// Every file a group writes in another's place keeps the old mode and
// gives its owner read and write: a staged file took the old mode as it
// was, so that a register of mode 0000 came back at 0000 after every
// write, and each run's checks went into a .bak the next start could not
// read. A group of one and a group of two (staged, then moved) alike.
TEST_F(FileGroupTest, EveryFileWrittenKeepsTheOldModeWithItsOwnerFreeToReadAndWrite)
{
    const mode_t modes[] = {0000, 0200, 0020, 0444, 0755};
    const auto fileOf = [&](mode_t mode, int group) {
        return folder.Child(QStringLiteral("%1-%2.csv").arg(mode, 4, 8, QLatin1Char('0')).arg(group));
    };
    ASSERT_TRUE(AsAnOrdinaryUser(folder, [&] {
        for (const mode_t mode : modes) {
            for (const int group : {1, 2}) {
                const FolderItem file = fileOf(mode, group);
                Put(file.Name(), "old\n");
                if (::chmod(qPrintable(file.ShellPath()), mode) != 0)
                    return false;
                FileGroup::Changes changes{{file.Name(), QByteArray("new\n")}};
                if (group == 2)
                    changes.push_back({QStringLiteral("Vire.csv"), QByteArray("next 43\n")});
                try {
                    if (!FileGroup::Write(folder, Journal, changes).isEmpty() || TextFile::ReadBytes(file) != "new\n")
                        return false;
                } catch (const IOException&) {
                    return false;
                }
            }
        }
        return true;
    }));
    for (const mode_t mode : modes) {
        for (const int group : {1, 2}) {
            SCOPED_TRACE(testing::Message() << std::oct << mode << " in a group of " << group);
            struct stat info = {};
            ASSERT_EQ(::stat(qPrintable(fileOf(mode, group).ShellPath()), &info), 0);
            EXPECT_EQ(info.st_mode & 07777, mode | 0600) << std::oct << (info.st_mode & 07777);
        }
    }
}

// Nothing is ever written through a link: a register linked into a synced
// folder is replaced by a file of its own, the file it led to stays as it
// was, and the replacement is noted once, with where the link led (a
// relative link from its own folder), for the program to say. QSaveFile
// wrote a file alone through its link, a group replaced the link: both
// roads replace it now.
TEST_F(FileGroupTest, AWriteReplacesALinkByAFileOfItsOwnAndNotesItOnce)
{
    QTemporaryDir synced;
    const FolderItem target = FolderItem(synced.path()).Child("Default.csv");
    TextFile::WriteBytes(target, "synced copy\n");
    const QByteArray relative = QDir(folder.ShellPath()).relativeFilePath(target.ShellPath()).toUtf8();
    const struct {
        const char* road;
        QByteArray linkText;
        std::function<void(const FolderItem&)> write;
    } cases[] = {
        {"a file alone", target.NativePath(), [](const FolderItem& file) { TextFile::WriteBytes(file, "new\n"); }},
        {"a group of one", relative,
         [&](const FolderItem& file) { EXPECT_EQ(FileGroup::Write(folder, Journal, {{file.Name(), QByteArray("new\n")}}), QString()); }},
        {"a group of two", target.NativePath(), [&](const FolderItem& file) {
             EXPECT_EQ(FileGroup::Write(folder, Journal, {{file.Name(), QByteArray("new\n")}, {"Vire.csv", QByteArray("next\n")}}),
                       QString());
         }},
    };
    ReplacedLinks::Take();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.road);
        const FolderItem link = folder.Child("Default.csv");
        link.Delete();
        ASSERT_EQ(::symlink(c.linkText.constData(), link.NativePath().constData()), 0);
        c.write(link);
        EXPECT_FALSE(link.IsLink());
        EXPECT_EQ(TextFile::ReadBytes(link), "new\n");
        EXPECT_EQ(TextFile::ReadBytes(target), "synced copy\n") << "nothing written through the link";
        const QList<ReplacedLinks::Replaced> noted = ReplacedLinks::Take();
        ASSERT_EQ(noted.size(), 1);
        EXPECT_EQ(noted[0].link, link);
        EXPECT_EQ(noted[0].target, target);
        c.write(link);
        EXPECT_TRUE(ReplacedLinks::Take().isEmpty()) << "a file of its own now";
    }
}

// The journal's moves read back; one that names a staged file outside the
// folder, the file itself, or no staged file is no journal.
TEST_F(FileGroupTest, AJournalOfMovesReadsBackAndRefusesBadMoves)
{
    const auto move = [](const char* staged, const char* stagedAs) {
        return FileGroup::Change{"Default.csv", std::nullopt, "1:2:3:4.5:6.7", staged, stagedAs};
    };
    const FileGroup::Changes changes{move("Checks.journal.1", "1:9:3:4.5"), {"Stale.pq", std::nullopt}};
    const QByteArray journal = FileGroup::EncodeJournal(changes);
    EXPECT_EQ(FileGroup::DecodeJournal(journal), changes);
    for (const QByteArray& bad : {FileGroup::EncodeJournal({move("../journal.1", "1:9:3:4.5")}),
                                  FileGroup::EncodeJournal({move("Default.csv", "1:9:3:4.5")}),
                                  FileGroup::EncodeJournal({move("Checks.journal.1", "none")}),
                                  QByteArray(journal).replace(" 1:9:3:4.5", "")}) {
        SCOPED_TRACE(bad.toStdString());
        EXPECT_FALSE(FileGroup::DecodeJournal(bad).has_value());
    }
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
