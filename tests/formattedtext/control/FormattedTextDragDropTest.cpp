// Drags of the selection and drops into the control: moves inside it,
// content from elsewhere, pictures and files, each undoable.
#include "FTInputSupport.h"
#include "FTUnreadableFiles.h"

#include "formattedtext/control/FTTestDragItem.h"
#include "formattedtext/model/FTPicture.h"

#include <QFile>
#include <QMimeData>
#include <QTemporaryDir>

namespace {

// Every test starts with two paragraphs, "one two three" (offsets 0 to 13) and "four five" (0 to
// 9), split at the \r. settle() follows the text because the tests ask for points as drawn.
class FormattedTextDragDropTest : public FTInputTest
{
protected:
    void SetUp() override
    {
        FTInputTest::SetUp();
        ft->setText(QStringLiteral("one two three\rfour five"));
        settle();
    }
    // An item dropped at the point drawn for a position; from this control
    // when `own`.
    std::unique_ptr<DragItem> dropAt(int paragraph, int offset, bool own = false)
    {
        const QPoint at = pointOf(paragraph, offset);
        // The first argument is the drag's source, and it is what sets a move inside the control
        // apart from a drop from elsewhere. The drop point is filled in by hand, as no mouse is
        // involved.
        auto item = std::make_unique<FTTestDragItem>(own ? ft : nullptr, 0, 0, 1, 1);
        item->DropLeft = at.x();
        item->DropTop = at.y();
        return item;
    }
    // The drop handler is called directly, so each test decides alone what the item holds and
    // where it lands.
    void drop(DragItem& item) { ft->Event_DropObject(item, 2); }
};

TEST_F(FormattedTextDragDropTest, ADragCarriesTheSelectionAndDropsBackAsAMove)
{
    ft->selectSegment(0, 4, 0, 8); // "two "
    std::unique_ptr<DragItem> dragged = ft->handleContentDrag(20, 20, true);
    ASSERT_TRUE(dragged);
    EXPECT_EQ(dragged->Text, "two ");
    // The one drag offers its content in several forms at once. The names of raw data are four
    // characters long, which is why "RTF " ends in a space.
    EXPECT_TRUE(dragged->RawDataAvailable(QStringLiteral("FTDx")));
    EXPECT_TRUE(dragged->RawDataAvailable(QStringLiteral("RTF ")));
    EXPECT_EQ(dragged->Source(), ft);
    // Offset 5 of the second paragraph lies right before "five", so the four characters moved
    // there end up selected from 5 to 9.
    const QPoint at = pointOf(1, 5);
    dragged->DropLeft = at.x();
    dragged->DropTop = at.y();
    window->textChanges = 0;
    drop(*dragged);
    EXPECT_EQ(texts(), QStringList({"one three", "four two five"}));
    EXPECT_EQ(selection(), std::vector<int>({1, 5, 1, 9})) << "selected at its new place";
    EXPECT_EQ(undoName(), "Move");
    EXPECT_GE(window->textChanges, 1);
    // A single undo has to reverse both halves of the move, the removal above and the insertion
    // below.
    ft->editUndoAction();
    EXPECT_EQ(texts(), QStringList({"one two three", "four five"}));
}

TEST_F(FormattedTextDragDropTest, AMoveUpwardsAndADropOntoItselfDoingNothing)
{
    ft->selectSegment(1, 5, 1, 9); // "five"
    std::unique_ptr<DragItem> dragged = ft->handleContentDrag(0, 0, true);
    // The target is a new item that is given the control's own form of the content only, with this
    // control as its source.
    auto target = dropAt(0, 0, true);
    target->SetRawData(QStringLiteral("FTDx"), dragged->RawData(QStringLiteral("FTDx")));
    drop(*target);
    EXPECT_EQ(texts(), QStringList({"fiveone two three", "four "}));
    // The undo puts "five" back at offsets 5 to 9, so that the same selection can be made again
    // for the second drop.
    ft->editUndoAction();
    ft->selectSegment(1, 5, 1, 9);
    // Offset 9 is the end of the dragged selection itself. A move there has nothing to change, and
    // comparing the XML would reveal even a change of style that leaves the text alike.
    auto onto = dropAt(1, 9, true);
    onto->SetRawData(QStringLiteral("FTDx"), dragged->RawData(QStringLiteral("FTDx")));
    const QString before = doc->getXML();
    drop(*onto);
    EXPECT_EQ(doc->getXML(), before) << "the selection dropped onto its own end";
}

TEST_F(FormattedTextDragDropTest, ClaimingToComeFromThisControlIsNotEnough)
{
    ft->selectSegment(0, 0, 0, 4);
    std::unique_ptr<DragItem> copied = ft->handleContentDrag(0, 0, true);
    // Data that names this control but comes from elsewhere is inserted, not moved.
    auto foreign = dropAt(1, 0);
    foreign->SetRawData(QStringLiteral("FTDx"), copied->RawData(QStringLiteral("FTDx")));
    foreign->SetPrivateRawData(QStringLiteral("FTDp"), copied->PrivateRawData(QStringLiteral("FTDp")));
    drop(*foreign);
    EXPECT_EQ(texts(), QStringList({"one two three", "one four five"}));
    EXPECT_EQ(undoName(), "Drop");
}

TEST_F(FormattedTextDragDropTest, ContentFromElsewhereIsInsertedByItsRichestForm)
{
    struct Case
    {
        std::function<void(DragItem&)> fill;
        const char* expected;
    };
    // The first item offers both RTF and plain text with different words, so the text that arrives
    // tells which form was read.
    const Case cases[] = {
        {[](DragItem& i) {
             i.SetRawData(QStringLiteral("RTF "), "{\\rtf1\\ansi rich}");
             i.Text = QStringLiteral("plain");
         },
         "four richfive"},
        {[](DragItem& i) { i.Text = QStringLiteral("plain"); }, "four plainfive"},
    };
    for (const Case& c : cases) {
        ft->setText(QStringLiteral("one two three\rfour five"));
        // The selection is there to show what a foreign drop does to it: it is given up, but its
        // text "one" stays.
        ft->selectSegment(0, 0, 0, 3);
        auto item = dropAt(1, 5);
        c.fill(*item);
        drop(*item);
        EXPECT_EQ(texts().at(1), QString::fromUtf8(c.expected));
        EXPECT_TRUE(selection().empty()) << "the selection is removed, not replaced";
        EXPECT_EQ(texts().at(0), "one two three");
        EXPECT_EQ(undoName(), "Drop");
        ft->editUndoAction();
        EXPECT_EQ(texts().at(1), "four five");
    }
}

TEST_F(FormattedTextDragDropTest, TextDroppedOrMovedIntoAParagraphKeepsItsTabStops)
{
    // "plain" dragged from the letter's second line, as each drop offers it.
    ft->setRTF(NameValueLetter);
    ft->selectSegment(1, 0, 1, 5);
    const std::unique_ptr<DragItem> dragged = ft->handleContentDrag(0, 0, true);
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("plain.rtf")));
    // The same RTF bytes are also stored as a file, which is closed before any drop so that the
    // whole content is on disk when it is read.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(dragged->RawData(QStringLiteral("RTF ")));
    file.close();
    struct Road
    {
        // True makes this control the source, so the drop is a move that takes the word from the
        // second line. The others insert a copy of it.
        const char* name;
        bool own;
        std::function<void(DragItem&)> fill;
    };
    const Road roads[] = {
        {"a move inside the letter", true,
         [&](DragItem& i) { i.SetRawData(QStringLiteral("FTDx"), dragged->RawData(QStringLiteral("FTDx"))); }},
        {"the control's form", false,
         [&](DragItem& i) { i.SetRawData(QStringLiteral("FTDx"), dragged->RawData(QStringLiteral("FTDx"))); }},
        {"RTF", false, [&](DragItem& i) { i.SetRawData(QStringLiteral("RTF "), dragged->RawData(QStringLiteral("RTF "))); }},
        {"plain text", false, [](DragItem& i) { i.Text = QStringLiteral("plain"); }},
        {"an RTF file", false, [&](DragItem& i) { i.FolderItem = FolderItem(file.fileName()); }},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.name);
        ft->setRTF(NameValueLetter);
        // Each road starts from a fresh letter with the dragged word selected, which the move
        // needs in order to know what to take away.
        ft->selectSegment(1, 0, 1, 5);
        // Offset 4 lies between "Name" and the tab, in the paragraph whose stop at 3.0 must
        // survive.
        auto item = dropAt(0, 4, road.own);
        road.fill(*item);
        drop(*item);
        EXPECT_EQ(texts().first(), "Nameplain\tValue");
        // The whole list is compared, so a stop lost and a stop added by the dropped content would
        // both fail. It is checked again after undo and redo, since each of them restores the
        // paragraph.
        EXPECT_EQ(ownTabStops(0), std::vector<double>{3.0});
        ft->editUndoAction();
        EXPECT_EQ(texts().first(), "Name\tValue");
        EXPECT_EQ(ownTabStops(0), std::vector<double>{3.0});
        ft->editRedoAction();
        EXPECT_EQ(texts().first(), "Nameplain\tValue");
        EXPECT_EQ(ownTabStops(0), std::vector<double>{3.0});
    }
}

// Another program's rich text, offered as HTML alone (a browser's drag)
// or beside its plain text, is taken as a paste of it is: its text with
// its looks.
TEST_F(FormattedTextDragDropTest, AnotherProgramsRichTextDropsAsItPastes)
{
    for (const bool withPlainText : {false, true}) {
        ft->setText(QStringLiteral("one two three\rfour five"));
        QMimeData mime;
        mime.setHtml(QStringLiteral("<html><body><p>from <b>the</b> web</p></body></html>"));
        if (withPlainText)
            mime.setText(QStringLiteral("from the web"));
        // The item is made from MIME data, so the test also covers how a drag arriving through Qt
        // is turned into the forms a drop reads.
        const std::unique_ptr<DragItem> item = DragItem::FromMimeData(mime);
        EXPECT_TRUE(ft->AcceptsDrop(*item)) << withPlainText;
        const QPoint at = pointOf(1, 5);
        item->DropLeft = at.x();
        item->DropTop = at.y();
        drop(*item);
        EXPECT_EQ(texts(), QStringList({"one two three", "four from the webfive"})) << withPlainText;
        // "four " takes offsets 0 to 5 and "from " 5 to 10, so "the" lies at 10 to 13. It must be
        // bold, and "from", at 5 to 9, must not be.
        ft->selectSegment(1, 10, 1, 13);
        EXPECT_TRUE(ft->selectionBold(false)) << withPlainText;
        ft->selectSegment(1, 5, 1, 9);
        EXPECT_FALSE(ft->selectionBold(false)) << withPlainText;
        EXPECT_EQ(undoName(), "Drop");
        ft->editUndoAction();
        EXPECT_EQ(texts(), QStringList({"one two three", "four five"}));
    }
}

TEST_F(FormattedTextDragDropTest, DroppedFilesAreReadByName)
{
    QTemporaryDir dir;
    // The QFile closes as the lambda returns, so the content is complete on disk before the item
    // is dropped.
    const auto write = [&](const QString& name, const QByteArray& content) {
        QFile file(dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return FolderItem(dir.filePath(name));
    };
    FolderItem passedOn;
    ft->OnDropFolderItem = [&](const FolderItem& file, const FTInsertionOffset&) { passedOn = file; };
    struct Case
    {
        FolderItem file;
        const char* expected;
    };
    // The extension in capitals shows that its case does not matter. The PDF leaves the text as it
    // was, as the control hands such a file on.
    const Case cases[] = {
        {write(QStringLiteral("a.TXT"), "typed"), "typedfour five"},
        {write(QStringLiteral("b.rtf"), "{\\rtf1\\ansi rtf}"), "rtffour five"},
        {write(QStringLiteral("c.pdf"), "%PDF-1.4"), "four five"},
    };
    for (const Case& c : cases) {
        ft->setText(QStringLiteral("one two three\rfour five"));
        auto item = dropAt(1, 0);
        item->FolderItem = c.file;
        drop(*item);
        EXPECT_EQ(texts().at(1), QString::fromUtf8(c.expected)) << c.file.Name().toStdString();
    }
    EXPECT_EQ(passedOn.Name(), "c.pdf") << "a file the control cannot read goes to the host";
}

TEST_F(FormattedTextDragDropTest, AFileThatCannotBeReadIsToldOfAndDropsNothing)
{
    bool passedOn = false;
    ft->OnDropFolderItem = [&](const FolderItem&, const FTInsertionOffset&) { passedOn = true; };
    TryEachUnreadableFile(*ft, [&](const UnreadableFile& file) {
        ft->setText(QStringLiteral("one two three\rfour five"));
        ft->setInsertionPoint(0, 3, true);
        // One typed character puts a "Typing" step on top of the undo list. A step left behind by
        // the failed drop would cover it and show up in the name below.
        type(QStringLiteral("!"));
        ft->selectSegment(0, 0, 0, 3); // "one", which a drop from elsewhere deselects
        const QString before = doc->getXML();
        auto item = dropAt(1, 5);
        item->FolderItem = FolderItem(file.path);
        // The count is reset only now, after the test's own edits, so that it holds notices of the
        // drop alone.
        window->textChanges = 0;
        drop(*item);
        EXPECT_EQ(doc->getXML(), before);
        // A foreign drop normally gives up the selection. That it still stands shows that the file
        // is read before anything is touched.
        EXPECT_EQ(selection(), std::vector<int>({0, 0, 0, 3}));
        EXPECT_EQ(window->textChanges, 0);
        EXPECT_EQ(undoName(), "Typing") << "no step of a drop that did nothing";
        // Undoing takes back the "!", which confirms that the typing is still the latest step.
        ft->editUndoAction();
        EXPECT_EQ(text(), "one two three\rfour five");
    });
    EXPECT_FALSE(passedOn) << "the control told of it: the host has nothing more to do";
}

TEST_F(FormattedTextDragDropTest, EightBitRTFDroppedAsDataOrAsAFileReadsAsItsCharacterSetSays)
{
    for (const char* letter : EightBitLetters) {
        const std::function<void(DragItem&)> roads[] = {
            [&](DragItem& i) { i.SetRawData(QStringLiteral("RTF "), RTFFixtureBytes(letter)); },
            [&](DragItem& i) { i.FolderItem = FolderItem(RTFFixture(letter)); },
        };
        for (const auto& road : roads) {
            ft->setText(QString());
            auto item = dropAt(0, 0);
            road(*item);
            drop(*item);
            // Both é and € lie outside ASCII, so they come out right only if the bytes are read by
            // the character set that the letter names.
            EXPECT_EQ(texts().first(), QStringLiteral("café 5€")) << letter;
        }
    }
}

TEST_F(FormattedTextDragDropTest, APictureIsDroppedWhereTheMouseIs)
{
    QImage image(30, 20, QImage::Format_ARGB32);
    image.fill(Qt::red);
    auto item = dropAt(0, 4);
    item->Picture = std::make_shared<Picture>(image);
    drop(*item);
    // The picture takes up one character, from offset 4 to 5, and the query names the offset after
    // it.
    EXPECT_TRUE(doc->getParagraph(0)->isOffsetPicture(5));
    EXPECT_EQ(undoName(), "Drop");
}

TEST_F(FormattedTextDragDropTest, AHostOrAReadOnlyControlTakesNoDrop)
{
    const QString before = doc->getXML();
    auto item = dropAt(0, 4);
    item->Text = QStringLiteral("x");
    ft->OnDropObject = [](DragItem&, int) { return true; };
    drop(*item);
    // The host's handler answered true and so kept the first drop for itself. It is removed so
    // that the second is refused by the read-only state alone.
    ft->OnDropObject = nullptr;
    ft->setReadOnly(true);
    drop(*item);
    EXPECT_EQ(doc->getXML(), before);
}

TEST_F(FormattedTextDragDropTest, APictureMovedInsideTheControlKeepsItsHandles)
{
    QImage image(30, 20, QImage::Format_ARGB32);
    image.fill(Qt::blue);
    const Picture picture(image);
    ft->setInsertionPoint(0, 3, true);
    ft->insertPicture(&picture, nullptr);
    settle();
    // The source is named by the offset after the picture, which was inserted at 3 and so ends at
    // 4. Dropped at 4 in the second paragraph, it ends at 5.
    ft->handleMovePicture(doc->newInsertionOffset(0, 4), doc->newInsertionOffset(1, 4));
    EXPECT_FALSE(doc->getParagraph(0)->isOffsetPicture(4));
    EXPECT_TRUE(doc->getParagraph(1)->isOffsetPicture(5));
    EXPECT_TRUE(doc->isInResizeMode());
    EXPECT_EQ(undoName(), "Move");
    const QString before = doc->getXML();
    // The picture now lies between 4 and 5, so a target of 4 is where it already begins and the
    // document must stay as it is.
    ft->handleMovePicture(doc->newInsertionOffset(1, 5), doc->newInsertionOffset(1, 4));
    EXPECT_EQ(doc->getXML(), before) << "dropped right before itself";
}

} // namespace
