// Lines and slices drawn into the display: where they record themselves,
// where the first indent and alignment put them, the paragraph band and
// the caret.
#include "FTDrawingSupport.h"

#include "formattedtext/model/FTLine.h"
#include "formattedtext/model/FTParagraph.h"
#include "framework/gfx/HighlightColor.h"

// Page view, 1-inch margins: the first slice of page 0 starts 72 pixels
// down; "Hello" is one line, 12 ascent, 15 high, 10.8 after the paragraph.
TEST_F(FTDrawingTest, ALineRecordsWhereItWasDrawn)
{
    setText("Hello");
    drawDisplay();
    auto l = line(0, 0);
    EXPECT_EQ(l->getTop(), 72);
    EXPECT_EQ(l->getYPos(), 84);
    EXPECT_EQ(l->getXPos(), 72);
    EXPECT_EQ(l->getBottom(), 72 + 25);
    EXPECT_TRUE(l->isPointInLine(0, 72, true));
    EXPECT_TRUE(l->isPointInLine(0, 97, true));
    EXPECT_FALSE(l->isPointInLine(0, 98, true));
    EXPECT_TRUE(l->isPointInLine(102, 80, false));
    EXPECT_FALSE(l->isPointInLine(103, 80, false));
}

TEST_F(FTDrawingTest, TheFirstIndentMovesOnlyALeftAlignedFirstLine)
{
    struct Case
    {
        int alignment;
        int firstLineX;
    };
    // 468 wide text area, a 30-wide first line after a 36 indent: centred
    // in the 432 left beside the indent.
    for (Case c : {Case{1, 72 + 36}, Case{2, 72 + 36 + 201}, Case{3, 72 + 468 - 30}}) {
        setText("Hello");
        FTParagraph* p = doc->getParagraph(0);
        p->setFirstIndent(0.5);
        p->setAlignment(c.alignment);
        p->makeDirty();
        doc->compose();
        drawDisplay();
        EXPECT_EQ(line(0, 0)->getXPos(), c.firstLineX) << "alignment " << c.alignment;
    }
}

TEST_F(FTDrawingTest, ContinuationLinesOfAWrappedParagraphStartAtTheMargin)
{
    // 78 characters per 468-unit line: the second line starts at the margin.
    setText(QString(100, QLatin1Char('x')) + " " + QString(20, QLatin1Char('y')));
    FTParagraph* p = doc->getParagraph(0);
    p->setFirstIndent(0.5);
    p->makeDirty();
    doc->compose();
    ASSERT_GE(p->getLineCount(), 2);
    drawDisplay();
    EXPECT_EQ(line(0, 0)->getXPos(), 108);
    EXPECT_EQ(line(0, 1)->getXPos(), 72);
    EXPECT_EQ(line(0, 1)->getTop(), line(0, 0)->getBottom());
}

TEST_F(FTDrawingTest, OutsidePageViewALineCountsItsTopFromTheDocumentsTop)
{
    host.Mode = 1;
    doc->markAllPagesDirty();
    setText("one\rtwo\rthree");
    doc->adjustClippingPage();
    host.yPosition = -20;
    drawDisplay();
    auto first = line(0, 0);
    // Drawn 20 higher on the display; recorded 20 lower.
    EXPECT_EQ(first->getYPos(), 72 - 20 + 12);
    EXPECT_EQ(first->getTop(), 72);
}

TEST_F(FTDrawingTest, TheParagraphBandLiesUnderTheWholeWrapWidth)
{
    setText("Hello");
    doc->getParagraph(0)->setBackgroundColor(Color::RGB(0xFF, 0xFF, 0));
    drawDisplay();
    EXPECT_EQ(pixel(72, 90), Color::RGB(0xFF, 0xFF, 0));
    EXPECT_EQ(pixel(72 + 467, 96), Color::RGB(0xFF, 0xFF, 0));
    EXPECT_EQ(pixel(72 + 468, 90), Color::RGB(0xFF, 0xFF, 0xFF));
    EXPECT_EQ(pixel(100, 97), Color::RGB(0xFF, 0xFF, 0xFF));
}

TEST_F(FTDrawingTest, TheCaretIsDrawnOnlyWithTheFocusAndNoSelection)
{
    setText("Hello");
    doc->setInsertionPoint(0, 2, true);
    doc->getInsertionPoint().setCaretState(true);
    drawDisplay();
    EXPECT_EQ(pixel(84, 73), Color::RGB(0xFF, 0xFF, 0xFF)) << "no caret without the focus";

    host.focus = true;
    drawDisplay();
    EXPECT_EQ(host.TIC_xCaret, 84);
    EXPECT_EQ(host.TIC_yCaret, 72);
    EXPECT_EQ(pixel(84, 73), Color::RGB(0, 0, 0));
    EXPECT_EQ(pixel(84, 87), Color::RGB(0, 0, 0)) << "down to the descent";

    doc->getInsertionPoint().setCaretState(false);
    drawDisplay();
    EXPECT_EQ(pixel(84, 73), Color::RGB(0xFF, 0xFF, 0xFF)) << "hidden phase";
    EXPECT_EQ(host.TIC_xCaret, 84) << "the place is written in both phases";

    doc->getInsertionPoint().setCaretState(true);
    doc->selectSegment(0, 0, 0, 1);
    drawDisplay();
    EXPECT_NE(pixel(84, 73), Color::RGB(0, 0, 0)) << "no caret over a selection";
}

TEST_F(FTDrawingTest, TheCaretStandsOnTheBaselineOfItsLineAsDrawn)
{
    // The space before is drawn above a paragraph that is not first on its
    // page; the caret follows it.
    setText("one\rtwo");
    doc->getParagraph(1)->setBeforeSpace(0.5);
    doc->getParagraph(1)->makeDirty();
    doc->compose();
    host.focus = true;
    doc->setInsertionPoint(1, 1, true);
    doc->getInsertionPoint().setCaretState(true);
    drawDisplay();
    auto second = line(1, 0);
    EXPECT_EQ(second->getYPos(), second->getTop() + 36 + 12);
    EXPECT_EQ(host.TIC_yCaret, second->getYPos() - 12);
}

TEST_F(FTDrawingTest, ALineAnswersForItsSelectedParts)
{
    setText("Hello world");
    drawDisplay();
    int x = 0, y = 0, w = 0, h = 0;
    EXPECT_FALSE(line(0, 0)->getSelectionDimensions(x, y, w, h));
    EXPECT_EQ(x, 0x7FFFFFFF);
    doc->selectSegment(0, 6, 0, 11);
    drawDisplay();
    ASSERT_TRUE(line(0, 0)->getSelectionDimensions(x, y, w, h));
    EXPECT_EQ(x, 72 + 36);
    EXPECT_EQ(y, 72);
    EXPECT_EQ(w, 30);
    EXPECT_TRUE(line(0, 0)->isLineSelected());
    EXPECT_FALSE(line(0, 0)->isFirstPositionSelected());
    EXPECT_TRUE(line(0, 0)->isLastPositionSelected());
}

TEST_F(FTDrawingTest, ASliceMeasuresDownToTheLineOfAnOffset)
{
    setText(QString(100, QLatin1Char('x')) + " " + QString(100, QLatin1Char('y')));
    FTParagraph* p = doc->getParagraph(0);
    ASSERT_GE(p->getLineCount(), 2);
    auto slice = p->getProxyItem(0);
    int inSecond = p->getLine(1)->getParagraphOffset() + 2;
    EXPECT_EQ(slice->findLineHeightToOffset(inSecond, true, 1.0), 15);
    EXPECT_EQ(slice->findLineHeightToOffset(inSecond, false, 1.0), 30);
    EXPECT_EQ(slice->findLineHeightToOffset(inSecond, false, 2.0), 60);
}

TEST_F(FTDrawingTest, HitTestsReadTheDrawnLines)
{
    setText("Hello\rworld");
    drawDisplay();
    auto slice = doc->getParagraph(1)->getProxyItem(0);
    bool beforeStart = false;
    int top = line(1, 0)->getTop();
    EXPECT_EQ(slice->findOffset(72 + 13, top + 5, 0, -1, beforeStart), 2);
    EXPECT_FALSE(beforeStart);
    EXPECT_EQ(slice->findOffset(40, top + 5, 0, -1, beforeStart), 0);
    EXPECT_TRUE(beforeStart);
    EXPECT_EQ(slice->findOffset(500, top + 5, 0, -1, beforeStart), 6) << "past the end of a last line";
    EXPECT_EQ(slice->findOffset(100, top - 30, 0, -1, beforeStart), 0);
    EXPECT_TRUE(beforeStart) << "above the paragraph";
    EXPECT_TRUE(slice->isPointInParagraph(false, 100, top, false, 1.0));
    EXPECT_FALSE(slice->isPointInParagraph(false, 71, top, false, 1.0));
    EXPECT_TRUE(slice->isPointBeforeParagraph(top - 1));
}
