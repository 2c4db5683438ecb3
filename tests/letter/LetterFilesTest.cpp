// Letter files: written whole, read back as the bytes they hold (RTF names
// the character set of its 8-bit text itself); failures are said and
// change nothing.
#include "checkface/CheckFaceTestSupport.h"

#include "framework/io/TextFile.h"
#include "letter/LetterFiles.h"

namespace {

class LetterFilesTest : public CheckFaceTest
{
protected:
    FolderItem File(const QString& name) const { return ModuleGlobals::DataFolder().Child(name); }
};

TEST_F(LetterFilesTest, ALetterIsWrittenAndReadBackByteForByte)
{
    ASSERT_TRUE(ModuleGlobals::EnsureDataFolder());
    const FolderItem file = LetterModule::DefaultLetterFile();
    EXPECT_EQ(file.Name(), "DefaultLetter.rtf");
    EXPECT_FALSE(LetterModule::ReadLetterFile(file)) << "no letter yet: nothing, and nothing said";
    const QByteArray rtf("{\\rtf1 Ren\\'e9e \\u8364?}");
    ASSERT_TRUE(LetterModule::WriteLetterFile(file, rtf));
    EXPECT_EQ(TextFile::ReadBytes(file), rtf) << "no line ending added";
    EXPECT_EQ(LetterModule::ReadLetterFile(file), rtf);

    // Raw 8-bit text in whatever character set the RTF names: no decoding
    // comes between the file and the reader.
    for (const QByteArray& bytes : {QByteArray("{\\rtf1\\ansi\\ansicpg1252 Caf\xe9 \x93quoted\x94}"),
                                   QByteArray("{\\rtf1\\mac Ren\x8E" "e}"), QByteArray("{\\rtf1 Ren\xC3\xA9" "e}")}) {
        TextFile::WriteBytes(file, bytes);
        EXPECT_EQ(LetterModule::ReadLetterFile(file), bytes);
    }
    EXPECT_TRUE(alerts.isEmpty());
    EXPECT_FALSE(LetterModule::ReadLetterFile(FolderItem()));
}

TEST_F(LetterFilesTest, FailuresAreSaidAndLeaveTheFilesAsTheyWere)
{
    ASSERT_TRUE(ModuleGlobals::EnsureDataFolder());
    const FolderItem folder = File(QStringLiteral("Letter.rtf"));
    ASSERT_TRUE(QDir().mkdir(folder.ShellPath())) << "a folder of the letter's name writes as no file";
    EXPECT_FALSE(LetterModule::WriteLetterFile(folder, "{\\rtf1 x}"));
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
    EXPECT_FALSE(LetterModule::ReadLetterFile(folder));
    EXPECT_EQ(alerts, (QStringList{"Error accessing file."}));
    EXPECT_TRUE(alertDetails.value(0).contains(folder.ShellPath()));

    EXPECT_TRUE(LetterModule::WriteLetterFile(folder, "{\\rtf1 x}"));
    EXPECT_EQ(TextFile::ReadBytes(folder), "{\\rtf1 x}");
    EXPECT_EQ(TextFile::ReadBytes(File("Letter.rtf.bak").Child("page")), "kept");
}

} // namespace
