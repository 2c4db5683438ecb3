// The letter editor's own documents: saved as XML, RTF or plain text, as
// the editor's form says.
#include "LetterTestSupport.h"

#include "framework/io/TextFile.h"

#include <QTemporaryDir>

namespace {

// Each test saves into its own temporary folder, which Qt removes with the fixture. The save
// dialog is answered beforehand through dialogs->files.
class LetterDocumentsTest : public LetterTest
{
protected:
    QTemporaryDir dir;
};

TEST_F(LetterDocumentsTest, SavingWritesTheEditorsForm)
{
    Open(false);
    ft->setRTF("{\\rtf1\\ansi Dear {\\i Sir}}");
    // msType decides both the form written and the ending of the suggested name; when it is empty,
    // plain text is written and the suggestion ends in a bare dot.
    letter->msType = QStringLiteral("rtf");
    const FolderItem target(dir.filePath("out.rtf"));
    dialogs->files = {target};
    ASSERT_TRUE(letter->Save());
    EXPECT_EQ(dialogs->suggestedNames.last(), "New Document.rtf");
    EXPECT_EQ(letter->Title(), "out.rtf");
    // The editor is emptied first, so the text checked next can come from the file alone.
    ft->setText("");
    ft->setRTF(TextFile::ReadBytes(target));
    EXPECT_EQ(Text(), "Dear Sir");
    // In "Dear Sir", offsets 5 to 8 cover "Sir", the italic word.
    ft->selectSegment(0, 5, 0, 8);
    EXPECT_TRUE(ft->selectionItalic(false)) << "the RTF form keeps the formatting";

    ft->setText("In XML");
    letter->msType = QStringLiteral("XML");
    const FolderItem xml(dir.filePath("out.xml"));
    dialogs->files = {xml};
    ASSERT_TRUE(letter->Save());
    ft->setText("");
    ft->setXML(TextFile::ReadAll(xml, TextEncoding::UTF8));
    EXPECT_EQ(Text(), "In XML");

    ft->setText("Just text");
    letter->msType = QString();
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
    ft->setText("Changed");
    ASSERT_TRUE(letter->ContentsChanged);
    // An empty FolderItem is the answer of a cancelled dialog.
    dialogs->files = {FolderItem()};
    EXPECT_FALSE(letter->Save());
    EXPECT_TRUE(letter->mF.IsNull());
    EXPECT_TRUE(letter->ContentsChanged);

    // The parent folders do not exist, so the file cannot be created; the letter must still count
    // as changed, or the edits would look saved.
    dialogs->files = {FolderItem(dir.filePath("no/such/folder/x.rtf"))};
    alerts.clear();
    EXPECT_FALSE(letter->Save());
    EXPECT_EQ(alerts, QStringList({"Could not create the output file."}));
    EXPECT_TRUE(letter->ContentsChanged);
}

} // namespace
