// The letter editor's own documents: opened as XML, RTF or plain text by
// the file's extension, saved in the same form.
#include "LetterTestSupport.h"

#include "app/FileTypes.h"
#include "formattedtext/model/FTUndoManager.h"
#include "framework/io/TextFile.h"

#include <QTemporaryDir>

namespace {

class LetterDocumentsTest : public LetterTest
{
protected:
    FolderItem File(const QString& name, const QString& text)
    {
        const FolderItem file(dir.filePath(name));
        TextFile::WriteAll(file, text, TextEncoding::UTF8);
        return file;
    }
    QTemporaryDir dir;
};

TEST(EditorFileTypes, TheExtensionIsWhatFollowsTheLastPoint)
{
    const struct {
        const char* name;
        const char* extension;
    } cases[] = {{"Letter.final.rtf", "rtf"}, {"notes", ""}, {"ends.", ""}, {".hidden", "hidden"}};
    for (const auto& c : cases)
        EXPECT_EQ(EditorFileTypes::FileExtension(c.name), QString::fromLatin1(c.extension)) << c.name;
}

TEST_F(LetterDocumentsTest, TheExtensionChoosesHowAFileIsRead)
{
    Open(false);
    const QString rtf = "{\\rtf1\\ansi {\\b Bold} words}";
    const struct {
        const char* name;
        QString content;
        QString text;
        const char* type;
    } cases[] = {
        {"letter.RTF", rtf, "Bold words", "RTF"},
        {"notes.txt", rtf, rtf, "txt"},
        {"plain", "two\rlines", "two\rlines", ""},
    };
    for (const auto& c : cases) {
        letter->OpenFile(File(c.name, c.content));
        EXPECT_EQ(Text(), c.text) << c.name;
        EXPECT_EQ(letter->msType, QString::fromLatin1(c.type)) << c.name;
        EXPECT_EQ(letter->Title(), QString::fromLatin1(c.name));
        EXPECT_FALSE(letter->ContentsChanged);
    }
    // The XML form, as the editor writes it.
    ft->setText("In XML");
    const QString xml = ft->getDoc()->getXML();
    ft->setText("");
    letter->OpenFile(File("letter.xml", xml));
    EXPECT_EQ(Text(), "In XML");
    EXPECT_FALSE(ft->getUndoManager()->isUndoable()) << "an opened file has no history";
}

TEST_F(LetterDocumentsTest, AFileThatCannotBeReadLeavesTheLetterAsItWas)
{
    Open(false);
    letter->OpenFile(File("first.rtf", "{\\rtf1 First}"));
    const QString missing = dir.filePath("missing.rtf");
    for (const FolderItem& bad : {FolderItem(missing), FolderItem(dir.path())}) {
        alerts.clear();
        letter->OpenFile(bad);
        EXPECT_EQ(alerts, QStringList({"Error accessing file."}));
        EXPECT_EQ(Text(), "First");
        EXPECT_EQ(letter->Title(), "first.rtf");
        EXPECT_EQ(letter->mF.Name(), "first.rtf");
        EXPECT_EQ(letter->msType, "rtf");
    }
}

TEST_F(LetterDocumentsTest, SavingWritesTheFormOfTheFileOpenedLast)
{
    Open(false);
    letter->OpenFile(File("letter.rtf", "{\\rtf1\\ansi Dear {\\i Sir}}"));
    const FolderItem target(dir.filePath("out.rtf"));
    dialogs->files = {target};
    ASSERT_TRUE(letter->Save());
    EXPECT_EQ(dialogs->suggestedNames.last(), "New Document.rtf");
    ft->setText("");
    letter->OpenFile(target);
    EXPECT_EQ(Text(), "Dear Sir");
    ft->selectSegment(0, 5, 0, 8);
    EXPECT_TRUE(ft->selectionItalic(false)) << "the RTF form keeps the formatting";

    letter->OpenFile(File("plain", "Just text"));
    const FolderItem plain(dir.filePath("plain-out"));
    dialogs->files = {plain};
    ASSERT_TRUE(letter->Save());
    EXPECT_EQ(dialogs->suggestedNames.last(), "New Document.");
    EXPECT_EQ(TextFile::ReadAll(plain, TextEncoding::UTF8), "Just text");
    EXPECT_FALSE(letter->ContentsChanged);
}

TEST_F(LetterDocumentsTest, ACancelledOrFailedSaveWritesNothing)
{
    Open(false);
    letter->OpenFile(File("letter.rtf", "{\\rtf1 Hello}"));
    ft->setText("Changed");
    ASSERT_TRUE(letter->ContentsChanged);
    dialogs->files = {FolderItem()};
    EXPECT_FALSE(letter->Save());
    EXPECT_TRUE(letter->mF.IsNull());
    EXPECT_TRUE(letter->ContentsChanged);

    dialogs->files = {FolderItem(dir.filePath("no/such/folder/x.rtf"))};
    alerts.clear();
    EXPECT_FALSE(letter->Save());
    EXPECT_EQ(alerts, QStringList({"Could not create the output file."}));
    EXPECT_TRUE(letter->ContentsChanged);
}

} // namespace
