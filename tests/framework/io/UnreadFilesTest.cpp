// Files the program cannot read are refused without waiting and never
// written over nor removed in the same run: they go aside first.
#include "framework/io/FileReplacement.h"
#include "framework/io/FolderItem.h"
#include "framework/io/TextFile.h"
#include "framework/io/UnreadFiles.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

struct UnreadFilesTest : ::testing::Test
{
    QTemporaryDir temp;
    FolderItem root{temp.path()};

    QByteArray Bytes(const FolderItem& file) const
    {
        QFile in(file.ShellPath());
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray("<none>");
    }
};

} // namespace

// A pipe or a device would block the reader for ever or never end; a file
// larger than its kind may be is refused whole. Each is remembered.
TEST_F(UnreadFilesTest, OnlyRegularFilesWithinTheLimitAreReadAndTheRestIsRemembered)
{
    const FolderItem pipe = root.Child("pipe.csv");
    ASSERT_EQ(::mkfifo(qPrintable(pipe.ShellPath()), 0600), 0);
    const FolderItem zeros = root.Child("zeros.csv");
    ASSERT_EQ(::symlink("/dev/zero", qPrintable(zeros.ShellPath())), 0);
    const FolderItem folder = root.Child("folder.csv");
    ASSERT_TRUE(folder.CreateAsFolder());
    const FolderItem large = root.Child("large.csv");
    {
        QFile out(large.ShellPath());
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        ASSERT_TRUE(out.resize(TextFile::DefaultReadLimit + 1)); // sparse
    }
    const FolderItem dangling = root.Child("dangling.csv");
    ASSERT_EQ(::symlink(qPrintable(root.Child("nowhere").ShellPath()), qPrintable(dangling.ShellPath())), 0);

    for (const FolderItem& file : {pipe, zeros, folder, large, dangling}) {
        SCOPED_TRACE(file.Name().toStdString());
        EXPECT_THROW(TextFile::ReadBytes(file), IOException);
        EXPECT_TRUE(UnreadFiles::Contains(file));
    }

    // At the limit a file reads; a file read whole is forgotten again.
    const FolderItem small = root.Child("small.csv");
    TextFile::WriteBytes(small, "abc");
    EXPECT_THROW(TextFile::ReadBytes(small, 2), IOException);
    EXPECT_TRUE(UnreadFiles::Contains(small));
    EXPECT_EQ(TextFile::ReadBytes(small, 3), "abc");
    EXPECT_FALSE(UnreadFiles::Contains(small));

    // A missing file is no unread file: there is nothing to keep.
    const FolderItem missing = root.Child("missing.csv");
    EXPECT_THROW(TextFile::ReadBytes(missing), IOException);
    EXPECT_FALSE(UnreadFiles::Contains(missing));
}

// A file read whole takes the room it holds and no more: a long letter's
// bytes stay while the letter is read, and room rounded up to a power of
// two, or doubled to look for the file's end, costs as much again.
TEST_F(UnreadFilesTest, AFileReadWholeTakesTheRoomItHolds)
{
    for (const qsizetype size : {qsizetype(0), qsizetype(1), qsizetype(300000), qsizetype(1) << 20}) {
        SCOPED_TRACE(size);
        QByteArray written(size, Qt::Uninitialized);
        for (qsizetype i = 0; i < size; ++i)
            written[i] = char('a' + i % 23);
        const FolderItem file = root.Child("letter.rtf");
        TextFile::WriteBytes(file, written);
        const QByteArray read = TextFile::ReadBytes(file, size);
        EXPECT_EQ(read, written);
        EXPECT_LE(read.capacity(), size + 64);
    }
}

// The write that replaces an unread file sets it aside under the first free
// backup name, whatever it is, and leaves earlier backups alone; the write
// after it just replaces the file.
TEST_F(UnreadFilesTest, AReplacementSetsTheUnreadEntryAsideUnderAFreeName)
{
    const FolderItem file = root.Child("Default.pq");
    TextFile::WriteBytes(file, "queued checks");
    TextFile::WriteBytes(root.Child("Default.pq.bak"), "an older backup");
    UnreadFiles::Remember(file);
    ASSERT_FALSE(file.Delete()) << "an unread file is never removed";

    TextFile::WriteBytes(file, "new");
    EXPECT_EQ(Bytes(file), "new");
    EXPECT_EQ(Bytes(root.Child("Default.pq.bak")), "an older backup");
    EXPECT_EQ(Bytes(root.Child("Default.pq.2.bak")), "queued checks");
    EXPECT_FALSE(UnreadFiles::Contains(file));
    TextFile::WriteBytes(file, "newer");
    EXPECT_FALSE(root.Child("Default.pq.3.bak").Exists());
    EXPECT_TRUE(file.Delete());

    // A link to a device and a pipe go aside themselves: nothing is written
    // through them.
    const FolderItem zeros = root.Child("Vire.csv");
    ASSERT_EQ(::symlink("/dev/zero", qPrintable(zeros.ShellPath())), 0);
    const FolderItem pipe = root.Child("Default.csv");
    ASSERT_EQ(::mkfifo(qPrintable(pipe.ShellPath()), 0600), 0);
    for (const FolderItem& entry : {zeros, pipe}) {
        EXPECT_THROW(TextFile::ReadBytes(entry), IOException);
        TextFile::WriteBytes(entry, "written");
        EXPECT_EQ(Bytes(entry), "written");
        struct stat info = {};
        ASSERT_EQ(::lstat(qPrintable(entry.ShellPath() + ".bak"), &info), 0);
        EXPECT_FALSE(S_ISREG(info.st_mode));
    }

    // A replacement that does not commit leaves the unread file in place.
    const FolderItem letter = root.Child("DefaultLetter.rtf");
    TextFile::WriteBytes(letter, "{\\rtf1 old}");
    UnreadFiles::Remember(letter);
    {
        FileReplacement out(letter);
        ASSERT_TRUE(out.Open());
        ASSERT_TRUE(out.Write("{\\rtf1 new"));
    }
    EXPECT_EQ(Bytes(letter), "{\\rtf1 old}");
    EXPECT_FALSE(root.Child("DefaultLetter.rtf.bak").Exists());
    EXPECT_TRUE(UnreadFiles::Contains(letter));
}
