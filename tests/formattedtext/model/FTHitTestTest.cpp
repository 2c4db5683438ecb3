// Points of the display to positions, items at positions, and picture
// resize mode.
#include "FTDrawingSupport.h"

#include "formattedtext/model/FTPicture.h"
#include "formattedtext/model/FTStyleRun.h"

#include <QImage>

namespace {

// The colour is arbitrary here; only the size of the picture matters to the positions and handles
// below.
QImage solid(int w, int h)
{
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(Qt::darkGreen);
    return image;
}

// The expected numbers rest on fixed measures: a line's text starts at x 72 and each letter is 6
// wide, so the gap after n letters lies at 72 + 6n.
class FTHitTestTest : public FTDrawingTest
{
protected:
    // "ab" with a 200 x 100 picture between the two letters, drawn.
    FTPicture& withPicture()
    {
        // Inserting at offset 1 splits the text, so the paragraph's items are "a", the picture and
        // "b", and the picture covers offsets 1 to 2. The returned reference points into the
        // document, so it must not be used after the text is replaced.
        setText("ab");
        doc->setInsertionPoint(0, 1, true);
        doc->insertPicture(solid(200, 100));
        doc->compose();
        drawDisplay();
        return static_cast<FTPicture&>(*doc->getParagraph(0)->getItem(1));
    }
};

TEST_F(FTHitTestTest, APointOnTheTextGivesThePositionUnderIt)
{
    setText("Hello\rworld");
    drawDisplay();
    int top = doc->getParagraph(1)->getLine(0)->getTop();
    // 13 into the line is just past two letters (12), so the nearest gap is 2. The 20 used further
    // down lies nearer to 18 than to 24, which gives 3.
    FTInsertionOffset p = doc->findXYOffset(72 + 13, top + 5);
    EXPECT_EQ(p.paragraph, 1);
    EXPECT_EQ(p.offset, 2);
    EXPECT_FALSE(doc->findXYOffset(700, top + 5).isSet()) << "right of the page";
    FTInsertionOffset left = doc->findXYOffset(20, top + 5);
    EXPECT_EQ(left.offset, 0);
    EXPECT_TRUE(left.bias) << "left of a line's text: its start";
    bool bias = false;
    ASSERT_TRUE(doc->findInsertionPoint(72 + 20, top + 5, bias));
    EXPECT_EQ(doc->getInsertionOffset().paragraph, 1);
    EXPECT_EQ(doc->getInsertionOffset().offset, 3);
}

TEST_F(FTHitTestTest, BelowTheTextTheClickFallsBackToThePagesEnd)
{
    setText("Hello\rworld");
    drawDisplay();
    // Both strict lookups answer with an unset position where there is no text, while
    // findInsertionOffset falls back to a real one, so a caller that needs a caret position must
    // use the latter.
    EXPECT_FALSE(doc->findXYOffset(100, 500).isSet());
    EXPECT_FALSE(doc->findCharacterOffset(100, 500).isSet());
    FTInsertionOffset end = doc->findInsertionOffset(100, 500);
    EXPECT_EQ(end.paragraph, 1);
    EXPECT_EQ(end.offset, 5);
    FTInsertionOffset beyond = doc->findInsertionOffset(100, 5000);
    EXPECT_EQ(beyond.paragraph, 1) << "below the last page: the last page's end";
    // Above the text x no longer counts: 100 is 28 into "Hello", close to its end, yet the answer
    // is the very start.
    FTInsertionOffset above = doc->findInsertionOffset(100, 10);
    EXPECT_EQ(above.paragraph, 0);
    EXPECT_EQ(above.offset, 0);
}

TEST_F(FTHitTestTest, TheItemAtAPositionIsACopyCutToOneCharacter)
{
    setText("abcdef");
    // The lookup takes the character that ends at the offset: 3 gives "c", which covers 2 to 3.
    // Nothing ends at 0, so that copy is empty, and a paragraph number past the end gives null.
    FTObjectPtr third = doc->getObjectAtOffset(doc->newInsertionOffset(0, 3));
    ASSERT_TRUE(third);
    EXPECT_EQ(third->getText(false), "c");
    FTObjectPtr start = doc->getObjectAtOffset(doc->newInsertionOffset(0, 0));
    ASSERT_TRUE(start);
    EXPECT_EQ(start->getLength(), 0);
    EXPECT_EQ(doc->getParagraph(0)->getText(false), "abcdef") << "the document is not changed";
    EXPECT_FALSE(doc->getObjectAtOffset(doc->newInsertionOffset(5, 0)));
}

TEST_F(FTHitTestTest, TheStyleRunAtTheCaretSkipsAPictureBeforeIt)
{
    FTPicture& picture = withPicture();
    doc->setInsertionPoint(0, 2, true);
    auto run = doc->getCurrentStyleRun();
    ASSERT_TRUE(run);
    EXPECT_EQ(run->getText(false), "a");
    // The picture is found from the offset behind it (2), not from the one in front of it (1),
    // where the preceding character is "a".
    EXPECT_EQ(doc->getPictureAtOffset(doc->newInsertionOffset(0, 2)), &picture);
    EXPECT_EQ(doc->getPictureAtOffset(doc->newInsertionOffset(0, 1)), nullptr);
    doc->setResizePicture(&picture, doc->getParagraph(0));
    EXPECT_FALSE(doc->getCurrentStyleRun()) << "nil in resize mode";
}

TEST_F(FTHitTestTest, EnteringResizeModeCollapsesTheSelectionAfterThePicture)
{
    FTPicture& picture = withPicture();
    // The caret is switched on first so that the check below proves that entering the mode
    // switched it off.
    doc->getInsertionPoint().setCaretState(true);
    doc->setResizePicture(&picture, doc->getParagraph(0));
    EXPECT_TRUE(doc->isInResizeMode());
    EXPECT_TRUE(doc->isSelected());
    // Handle 0 means in resize mode with no handle held; -1 means not in the mode at all.
    EXPECT_EQ(doc->getResizeHandle(), 0);
    EXPECT_TRUE(picture.isResizeMode());
    EXPECT_FALSE(doc->getInsertionPoint().getCaretState());
    FTInsertionOffset start, end;
    doc->getSelectionRange(start, end);
    EXPECT_EQ(start.offset, 1);
    EXPECT_EQ(end.offset, 2);
    doc->setResizePicture();
    EXPECT_FALSE(doc->isInResizeMode());
    EXPECT_FALSE(picture.isResizeMode());
    EXPECT_EQ(doc->getResizeHandle(), -1);
}

TEST_F(FTHitTestTest, AReadOnlyControlNeverEntersResizeMode)
{
    FTPicture& picture = withPicture();
    host.ReadOnly = true;
    doc->setResizePicture(&picture, doc->getParagraph(0));
    EXPECT_FALSE(doc->isInResizeMode());
    EXPECT_FALSE(doc->isSelected());
    doc->setResizePicture();
    EXPECT_EQ(doc->getResizeHandle(), -1);
}

TEST_F(FTHitTestTest, TheHandleUnderThePointIsRemembered)
{
    FTPicture& picture = withPicture();
    FTPage* page = nullptr;
    int x = 0, y = 0;
    ASSERT_TRUE(doc->findPictureCoordinates(&picture, page, x, y));
    EXPECT_EQ(x, 72 + 6);
    struct Case
    {
        int dx, dy, handle;
    };
    // Points are given from the picture's reported corner: 8 is the corner handle, 5 the right
    // one, 7 the bottom one and 0 the body. The mode is not left between passes, so naming the
    // same picture again must still update the handle.
    for (Case c : {Case{195, 95, 8}, Case{195, 45, 5}, Case{95, 95, 7}, Case{100, 50, 0}}) {
        doc->setResizePicture(&picture, doc->getParagraph(0), x + c.dx, y + c.dy);
        EXPECT_EQ(doc->getResizeHandle(), c.handle) << c.dx << ", " << c.dy;
    }
}

TEST_F(FTHitTestTest, APositionJustBeforeAPictureEntersResizeModeOnIt)
{
    FTPicture& picture = withPicture();
    // This call looks at the item that starts at the offset, unlike getPictureAtOffset, which
    // looks at the one ending there. Offset 1 therefore means the picture, and offset 0 means "a",
    // which ends the mode.
    doc->setResizePictureAtOffset(doc->newInsertionOffset(0, 1));
    EXPECT_EQ(doc->getResizePicture(), &picture);
    FTInsertionOffset start, end;
    doc->getSelectionRange(start, end);
    EXPECT_EQ(start.offset, 1);
    doc->setResizePictureAtOffset(doc->newInsertionOffset(0, 1));
    EXPECT_EQ(doc->getResizePicture(), &picture) << "the same picture: nothing changes";
    doc->setResizePictureAtOffset(doc->newInsertionOffset(0, 0));
    EXPECT_FALSE(doc->isInResizeMode()) << "before a letter";
    EXPECT_EQ(doc->getResizeHandle(), -1);
}

} // namespace
