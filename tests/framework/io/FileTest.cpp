/*
 * Runs FolderItem, TextFile and SpecialFolder against real files and checks the outcome by reading
 * back bytes, modes and folder listings, in places through plain system calls. The tests on the
 * fixture work below a temporary folder of their own, so a listing of its root also shows whether
 * a write left something behind. Failed writes are provoked by a locked folder, a wrong kind of
 * target or a size limit, and the old content must then still be there. The last two tests need no
 * fixture: one splits strings into lines, the other changes an environment variable of the whole
 * process.
 */
#include "framework/io/FolderItem.h"
#include "framework/io/SpecialFolder.h"
#include "framework/io/TextFile.h"

#include "framework/core/QtPrinters.h"
#include "framework/io/FullDisk.h"
#include "framework/io/OrdinaryUser.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// GoogleTest builds a new fixture for each test, so no test sees files of another, and the folder
// goes when the fixture is destroyed.
struct FileTest : ::testing::Test
{
    QTemporaryDir temp;
    // Must stay declared after temp: members are initialised in the order of their declaration,
    // and this one reads temp's path.
    FolderItem root{temp.path()};
};

} // namespace

TEST_F(FileTest, FolderItemsNameFilesAndFolders)
{
    // An item is only a name at first; nothing is on the disk until CreateAsFolder.
    const FolderItem folder = root.Child("data");
    EXPECT_FALSE(folder.Exists());
    EXPECT_TRUE(folder.CreateAsFolder());
    EXPECT_TRUE(folder.Exists());
    EXPECT_TRUE(folder.Directory());
    EXPECT_EQ(folder.Name(), "data");
    EXPECT_EQ(folder.Parent(), root);
    EXPECT_EQ(folder.ShellPath(), QDir(temp.path()).absolutePath() + "/data");
    EXPECT_TRUE(folder.ShellPath().startsWith('/'));

    const FolderItem file = folder.Child("Vire.csv");
    TextFile::WriteAll(file, "x", TextEncoding::UTF8);
    EXPECT_TRUE(file.Exists());
    EXPECT_FALSE(file.Directory());
    EXPECT_EQ(file.Length(), 1);
    EXPECT_EQ(folder.Children(), QList<FolderItem>({file}));
    EXPECT_GE(file.ModificationDate().Year(), 2020);
    EXPECT_FALSE(folder.Delete()); // not empty
    EXPECT_TRUE(file.Delete());
    EXPECT_TRUE(folder.Delete());
    EXPECT_FALSE(folder.Exists());

    // Going above the top or below a null item gives a null item again, and asking it whether it
    // exists is answered with false, so a chain of calls can be tested once at its end.
    EXPECT_TRUE(FolderItem("/").Parent().IsNull());
    EXPECT_TRUE(FolderItem().Child("x").IsNull());
    EXPECT_FALSE(FolderItem().Exists());
    // Neither a nor b is on the disk here, so the name comes from the text of the path, and the
    // slash at its end does not make it empty.
    EXPECT_EQ(FolderItem(temp.path() + "/a/../b/").Name(), "b");
    EXPECT_EQ(GetFolderItem(file.ShellPath()), file);
    EXPECT_TRUE(GetFolderItem("").IsNull());
    // A bare # would start the fragment of a URL and cut the file name short, so it becomes %23,
    // as the space becomes %20.
    EXPECT_EQ(FolderItem("/tmp/a b#.png").URLPath(), "file:///tmp/a%20b%23.png");
    EXPECT_TRUE(root.URLPath().endsWith('/'));
}

// A path is the system's bytes: whatever they are (no UTF-8, UTF-8 that
// decoders refuse, line ends), the item names that entry and no other,
// through every operation, and gives its bytes back as they were.
TEST_F(FileTest, FolderItemsKeepEveryByteOfTheirPaths)
{
    // Besides plain and valid names: a stray continuation byte (80), an overlong form of the slash
    // (C0 AF), an encoded surrogate (ED A0 80), a sequence cut short (E2 82), one past U+10FFFF
    // (F4 90 80 80), and valid é between two invalid bytes. A decoder that put a replacement
    // character for these would make different names equal.
    const QByteArray names[] = {"plain",        "caf\xC3\xA9",      "caf\xE9\xFF",      "\x80",
                                "\xC0\xAF",     "\xED\xA0\x80",     "\xE2\x82",         "\xF0\x9F\x99\x82",
                                "\xF4\x90\x80\x80", "a\nb\tc",          "\xE9\xC3\xA9\xE9"};
    const QByteArray base = root.NativePath();
    for (const QByteArray& name : names) {
        SCOPED_TRACE(name.toHex().toStdString());
        const FolderItem folder = FolderItem::FromNativePath(base + '/' + name);
        EXPECT_EQ(folder.NativePath(), base + '/' + name);
        EXPECT_EQ(folder.Parent(), root);
        // The name goes out as a string and comes back in through Child, so the string form must
        // carry the invalid bytes too.
        EXPECT_EQ(root.Child(folder.Name()), folder);
        EXPECT_TRUE(folder.CreateAsFolder());
        // Asks the system itself with the raw bytes: FolderItem alone could create and find a
        // wrongly converted name and still agree with itself.
        struct stat info = {};
        ASSERT_EQ(::stat((base + '/' + name).constData(), &info), 0);
        EXPECT_TRUE(S_ISDIR(info.st_mode));

        const FolderItem file = folder.Child("Vire.csv");
        TextFile::WriteBytes(file, "kept");
        EXPECT_EQ(::stat((base + '/' + name + "/Vire.csv").constData(), &info), 0);
        EXPECT_EQ(TextFile::ReadBytes(file), "kept");
        EXPECT_EQ(folder.Children(), QList<FolderItem>{file});
        EXPECT_TRUE(file.MoveFileTo(folder.Child("Default.csv")));
        EXPECT_TRUE(folder.Child("Default.csv").Delete());
        EXPECT_TRUE(folder.Delete());
        EXPECT_FALSE(folder.Exists());
    }
    EXPECT_TRUE(root.Children().isEmpty()) << "every operation named the entry it was given";
}

TEST_F(FileTest, CopyFileToReplacesOrCopiesIntoAFolder)
{
    const FolderItem source = root.Child("source.txt");
    TextFile::WriteBytes(source, "new contents");
    const FolderItem dest = root.Child("dest.txt");
    TextFile::WriteBytes(dest, "old");
    EXPECT_TRUE(source.CopyFileTo(dest));
    EXPECT_EQ(TextFile::ReadBytes(dest), QByteArray("new contents"));

    const FolderItem folder = root.Child("into");
    ASSERT_TRUE(folder.CreateAsFolder());
    // With a folder as destination the copy goes inside it under the source's own name; the folder
    // is not replaced.
    EXPECT_TRUE(source.CopyFileTo(folder));
    EXPECT_EQ(TextFile::ReadBytes(folder.Child("source.txt")), QByteArray("new contents"));
    // A missing source must fail before the destination is touched; the next check finds the
    // earlier copy still whole.
    EXPECT_FALSE(root.Child("missing").CopyFileTo(dest));
    EXPECT_EQ(TextFile::ReadBytes(dest), QByteArray("new contents"));

    EXPECT_TRUE(dest.MoveFileTo(root.Child("moved.txt")));
    EXPECT_FALSE(dest.Exists());
    EXPECT_TRUE(root.Child("moved.txt").Exists());
}

TEST_F(FileTest, TextRoundTripsInTheGivenEncoding)
{
    const FolderItem file = root.Child("prefs.csv");
    const QString text = QStringLiteral("Payee\t;\tCaf\u00E9 \u20AC\u201A\n");
    TextFile::WriteAll(file, text, TextEncoding::MacRoman);
    // Each of the three characters beyond ASCII takes one byte in MacRoman: é is 8E, € is DB and
    // the low quotation mark is E2. In UTF-8 they would take two, three and three.
    EXPECT_EQ(TextFile::ReadBytes(file), QByteArray("Payee\t;\tCaf\x8E \xDB\xE2\n"));
    EXPECT_EQ(TextFile::ReadAll(file, TextEncoding::MacRoman), text);
    // A file that is absent, or a folder in its place, throws, so a caller cannot mistake it for
    // an empty file.
    EXPECT_THROW(TextFile::ReadAll(root.Child("absent"), TextEncoding::UTF8), IOException);
    EXPECT_THROW(TextFile::ReadBytes(root), IOException);
}

TEST_F(FileTest, AFailedWriteLeavesTheOldFileIntact)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "root ignores folder permissions";
    const FolderItem folder = root.Child("locked");
    ASSERT_TRUE(folder.CreateAsFolder());
    const FolderItem file = folder.Child("register.csv");
    TextFile::WriteBytes(file, "old register");
    // Takes the write permission from the folder and leaves the file's own alone. Overwriting in
    // place would still succeed; only a write that needs a new entry in the folder fails here.
    ASSERT_EQ(chmod(qPrintable(folder.ShellPath()), 0500), 0);
    EXPECT_THROW(TextFile::WriteBytes(file, "new register"), IOException);
    // Given back so that the temporary folder can be emptied at the end of the test.
    chmod(qPrintable(folder.ShellPath()), 0700);
    EXPECT_EQ(TextFile::ReadBytes(file), QByteArray("old register"));
    EXPECT_EQ(folder.Children().size(), 1); // no temporary file left behind
}

TEST_F(FileTest, AWriteThatCannotCompleteLeavesTheOldFileIntact)
{
    EXPECT_THROW(TextFile::WriteBytes(root.Child("no such folder").Child("f"), "x"), IOException);
    EXPECT_THROW(TextFile::WriteBytes(root, "x"), IOException);
    const FolderItem pipe = root.Child("pipe");
    ASSERT_EQ(mkfifo(qPrintable(pipe.ShellPath()), 0600), 0);
    // Opening a pipe for writing normally waits until someone reads it, so the write has to refuse
    // it instead of hanging, and must not put a regular file in its place either.
    EXPECT_THROW(TextFile::WriteBytes(pipe, "x"), IOException);
    EXPECT_FALSE(QFileInfo(pipe.ShellPath()).isFile());
    // Removed so that the listing at the end can expect the one file alone.
    ASSERT_TRUE(pipe.Delete());

    // A file-size limit makes every write past 4 KB fail, as a full disk does.
    const FolderItem file = root.Child("layout.tsv");
    TextFile::WriteBytes(file, "old layout");
    {
        // The inner block ends the life of this object before the old content is checked.
        FullDisk full;
        ASSERT_TRUE(full.Limited());
        // 65536 bytes, sixteen times the limit, so the write breaks off partway and not at its
        // start.
        EXPECT_THROW(TextFile::WriteBytes(file, QByteArray(1 << 16, 'x')), IOException);
    }
    EXPECT_EQ(TextFile::ReadBytes(file), QByteArray("old layout"));
    EXPECT_EQ(root.Children(), QList<FolderItem>({file})); // no temporary file left behind
}

// A file given in pieces is their bytes one after another, and a piece
// that cannot be written (past the disk's end) leaves the old file whole.
TEST_F(FileTest, AFileWrittenInPiecesIsThemOneAfterAnotherOrTheOldFile)
{
    const FolderItem file = root.Child("letter.rtf");
    // No pieces at all still make a file, an empty one, and an empty piece between others adds
    // nothing.
    const std::vector<std::pair<std::vector<QByteArray>, QByteArray>> cases = {
        {{}, ""},
        {{"one"}, "one"},
        {{"{\\rtf1 ", "", "{\\pard a\\par}", "{\\pard b}", "}"}, "{\\rtf1 {\\pard a\\par}{\\pard b}}"},
    };
    for (const auto& [pieces, whole] : cases) {
        TextFile::WritePieces(file, pieces);
        EXPECT_EQ(TextFile::ReadBytes(file), whole);
    }
    TextFile::WriteBytes(file, "old letter");
    {
        FullDisk full;
        ASSERT_TRUE(full.Limited());
        // The first piece is 7 bytes and would fit; the second goes past the limit, so the failure
        // comes with part of the new content already handed over.
        EXPECT_THROW(TextFile::WritePieces(file, {"{\\rtf1 ", QByteArray(1 << 16, 'x'), "}"}), IOException);
    }
    EXPECT_EQ(TextFile::ReadBytes(file), QByteArray("old letter"));
    EXPECT_EQ(root.Children(), QList<FolderItem>({file})); // no temporary file left behind
}

TEST_F(FileTest, AWriteCanGiveTheFileItsPermissions)
{
    const FolderItem file = root.Child("secret.settings");
    TextFile::WriteBytes(file, "open");
    // Others may read the old file, so a write that merely kept its mode would leave the new
    // content readable to them.
    QFile::setPermissions(file.ShellPath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther);
    const QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    TextFile::WriteBytes(file, "password", ownerOnly);
    // Qt also reports what the current user may do, in the User flags; they are masked out to
    // compare the owner, group and other bits alone.
    EXPECT_EQ(QFile::permissions(file.ShellPath()) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser), ownerOnly);
    EXPECT_EQ(TextFile::ReadBytes(file), QByteArray("password"));
}

// A new file took the mode of the file it replaces, one of mode 0200
// too, which left it as unreadable at the next start as the old one was.
// It keeps the other bits, but its owner may always read and write it. A
// mode given for the write is kept as given.
TEST_F(FileTest, AWrittenFileKeepsTheModeItReplacesWithItsOwnerFreeToReadAndWrite)
{
    // umask can only be read by setting it, so it is set to 0 and put back at once. With a mask of
    // 022, a new file is expected at 0666 & ~022 = 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    const struct Case
    {
        mode_t before; // 0: no file yet
        bool ownerOnly; // written with ReadOwner | WriteOwner
        // Without a given mode this is before | 0600: 0240 becomes 0640, while 0755 has both bits
        // and stays. With ownerOnly it is 0600, whatever the file had: 0644 loses its read bits
        // for group and others.
        mode_t after;
    } cases[] = {
        {0, false, 0666 & ~mask}, {0200, false, 0600}, {0220, false, 0620}, {0206, false, 0606},
        {0240, false, 0640},      {0644, false, 0644}, {0755, false, 0755}, {0200, true, 0600},
        {0644, true, 0600},
    };
    // The file's name is the position of the case in the array, 0.csv to 8.csv, found from its
    // address. It must be given the element itself: with a copy the subtraction would mean
    // nothing.
    const auto fileOf = [&](const Case& c) { return root.Child(QString::number(&c - cases) + ".csv"); };
    // Both writing and reading happen in the callback, as root would pass over the mode bits. It
    // reports by its bool, since the ASSERT_ macros return void and do not compile in a function
    // that returns a value.
    ASSERT_TRUE(AsAnOrdinaryUser(root, [&] {
        try {
            for (const Case& c : cases) {
                const FolderItem file = fileOf(c);
                // Here 0 means that no old file is made, so this table cannot describe a file of
                // mode 0000.
                if (c.before != 0) {
                    TextFile::WriteBytes(file, "old");
                    if (::chmod(qPrintable(file.ShellPath()), c.before) != 0)
                        return false;
                }
                if (c.ownerOnly)
                    TextFile::WriteBytes(file, "new", QFileDevice::ReadOwner | QFileDevice::WriteOwner);
                else
                    TextFile::WriteBytes(file, "new");
            }
        } catch (const IOException&) {
            return false;
        }
        return true;
    }));
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::oct << c.before << (c.ownerOnly ? " owner only" : ""));
        const FolderItem file = fileOf(c);
        struct stat info = {};
        ASSERT_EQ(::stat(qPrintable(file.ShellPath()), &info), 0);
        // st_mode holds the file type as well; 07777 leaves the permission bits with setuid,
        // setgid and sticky.
        EXPECT_EQ(info.st_mode & 07777, c.after) << std::oct << (info.st_mode & 07777);
        EXPECT_EQ(TextFile::ReadBytes(file), "new");
    }
}

TEST_F(FileTest, AWriteReplacesTheFileThroughARename)
{
    const FolderItem file = root.Child("Vire.csv");
    TextFile::WriteBytes(file, "first");
    struct stat before {};
    ASSERT_EQ(stat(qPrintable(file.ShellPath()), &before), 0);
    TextFile::WriteBytes(file, "second");
    struct stat after {};
    ASSERT_EQ(stat(qPrintable(file.ShellPath()), &after), 0);
    // Writing in place would keep the inode. The old file still holds its own while the new one is
    // written beside it, so the numbers must differ.
    EXPECT_NE(before.st_ino, after.st_ino);
    EXPECT_EQ(TextFile::ReadBytes(file), QByteArray("second"));
    EXPECT_EQ(root.Children().size(), 1);
}

TEST(TextFile, SplitLinesAcceptsLfCrAndCrlf)
{
    // complete is whether the text ends with a line ending. In "a\n\r\nb\r" the \n ends a, \r\n
    // counts once and ends an empty line, and \r ends b: three lines, complete. An ending at the
    // very end opens no further line, so "\n" is one empty line, while "" is none.
    struct Case { QString text; QStringList lines; bool complete; };
    const Case cases[] = {
        {"a\nb\nc", {"a", "b", "c"}, false},   {"a\rb\rc\r", {"a", "b", "c"}, true},
        {"a\r\nb\r\n", {"a", "b"}, true},      {"a\n\nb", {"a", "", "b"}, false},
        {"a\r\rb", {"a", "", "b"}, false},     {"a\n\r\nb\r", {"a", "", "b"}, true},
        {"", {}, false},                       {"\n", {""}, true},
        {"one", {"one"}, false},               {"x\r\n\r\n", {"x", ""}, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TextFile::SplitLines(c.text), c.lines) << c.text.toStdString();
        EXPECT_EQ(TextFile::EndsWithLineEnding(c.text), c.complete) << c.text.toStdString();
    }
}

TEST(SpecialFolder, ApplicationDataFollowsXdgDataHome)
{
    // The environment belongs to the whole process, so the value is read before the first change.
    const QByteArray saved = qgetenv("XDG_DATA_HOME");
    QTemporaryDir dir;
    qputenv("XDG_DATA_HOME", dir.path().toUtf8());
    EXPECT_EQ(SpecialFolder::ApplicationData(), FolderItem(dir.path()));
    // Byte for byte, a name that is no UTF-8 included; a relative path names none.
    qputenv("XDG_DATA_HOME", dir.path().toUtf8() + "/caf\xE9\xFF");
    // This folder does not exist; the variable is taken at its word and the disk is not asked.
    EXPECT_EQ(SpecialFolder::ApplicationData().NativePath(), dir.path().toUtf8() + "/caf\xE9\xFF");
    qputenv("XDG_DATA_HOME", "relative/share");
    EXPECT_EQ(SpecialFolder::ApplicationData(), FolderItem(QDir::homePath() + "/.local/share"));
    qunsetenv("XDG_DATA_HOME");
    EXPECT_EQ(SpecialFolder::ApplicationData(), FolderItem(QDir::homePath() + "/.local/share"));
    qputenv("XDG_DATA_HOME", saved);
    EXPECT_FALSE(SpecialFolder::Documents().IsNull());
    EXPECT_FALSE(SpecialFolder::Desktop().IsNull());
    // Documents and Desktop need only have a name, but Resources must be a folder that is really
    // there.
    EXPECT_TRUE(SpecialFolder::Resources().Directory()) << SpecialFolder::Resources().ShellPath().toStdString();
}
