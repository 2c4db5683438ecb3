// Letter files: written whole as UTF-8, read back; MacRoman files of older
// versions still read; failures are said and change nothing.
#include "checkface/CheckFaceTestSupport.h"

#include "framework/io/TextFile.h"
#include "print/LetterFiles.h"

namespace {

class LetterFilesTest : public CheckFaceTest
{
protected:
    // Names an entry directly in the data folder, which each test makes sure exists before it
    // writes there.
    FolderItem File(const QString& name) const { return ModuleGlobals::DataFolder().Child(name); }
};

TEST_F(LetterFilesTest, ALetterIsWrittenAsUTF8AndReadBack)
{
    ASSERT_TRUE(ModuleGlobals::EnsureDataFolder());
    const FolderItem file = ModuleGlobals::DefaultLetterFile();
    EXPECT_EQ(file.Name(), "DefaultLetter.rtf");
    EXPECT_FALSE(ModuleGlobals::ReadLetterFile(file)) << "no letter yet: nothing, and nothing said";
    const QString rtf = QString::fromUtf8("{\\rtf1 Ren\u00e9e \\u8364?}");
    ASSERT_TRUE(ModuleGlobals::WriteLetterFile(file, rtf));
    EXPECT_EQ(TextFile::ReadBytes(file), rtf.toUtf8()) << "no line ending added";
    EXPECT_EQ(ModuleGlobals::ReadLetterFile(file), rtf);

    TextFile::WriteBytes(file, QByteArray("{\\rtf1 Ren\x8E" "e}")); // MacRoman
    EXPECT_EQ(ModuleGlobals::ReadLetterFile(file), QString::fromUtf8("{\\rtf1 Ren\u00e9e}"));
    // Covers all the reads above: neither the missing letter nor the MacRoman one raised an alert.
    EXPECT_TRUE(alerts.isEmpty());
    EXPECT_FALSE(ModuleGlobals::ReadLetterFile(FolderItem()));
}

TEST_F(LetterFilesTest, FailuresAreSaidAndLeaveTheFilesAsTheyWere)
{
    ASSERT_TRUE(ModuleGlobals::EnsureDataFolder());
    const FolderItem folder = File(QStringLiteral("Letter.rtf"));
    ASSERT_TRUE(QDir().mkdir(folder.ShellPath())) << "a folder of the letter's name writes as no file";
    // No read has failed before this write, so nothing is set aside and the folder stays in the
    // way.
    EXPECT_FALSE(ModuleGlobals::WriteLetterFile(folder, QStringLiteral("{\\rtf1 x}")));
    EXPECT_EQ(alerts, (QStringList{"Error accessing file."}));
    EXPECT_TRUE(QFileInfo(folder.ShellPath()).isDir());
}

// A letter that cannot be read is said, with its name, and kept: the letter
// written in its place sets it aside as "<name>.bak" first.
TEST_F(LetterFilesTest, AnUnreadLetterIsSetAsideBeforeALetterIsWrittenInItsPlace)
{
    ASSERT_TRUE(ModuleGlobals::EnsureDataFolder());
    const FolderItem folder = File(QStringLiteral("Letter.rtf"));
    ASSERT_TRUE(QDir().mkdir(folder.ShellPath())) << "a folder of the letter's name reads as no file";
    TextFile::WriteBytes(folder.Child("page"), "kept");
    // This failed read comes before the write on purpose: in the test above, the same write
    // without it fails.
    EXPECT_FALSE(ModuleGlobals::ReadLetterFile(folder));
    EXPECT_EQ(alerts, (QStringList{"Error accessing file."}));
    // value(0) gives an empty string when no details were recorded, so the check fails instead of
    // crashing.
    EXPECT_TRUE(alertDetails.value(0).contains(folder.ShellPath()));

    EXPECT_TRUE(ModuleGlobals::WriteLetterFile(folder, QStringLiteral("{\\rtf1 x}")));
    EXPECT_EQ(TextFile::ReadBytes(folder), "{\\rtf1 x}");
    // The page inside shows that the folder was moved with its contents, not replaced by a new
    // one.
    EXPECT_EQ(TextFile::ReadBytes(File("Letter.rtf.bak").Child("page")), "kept");
}

} // namespace
