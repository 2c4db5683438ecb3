// Lines and slices drawn into the display: where they record themselves,
// where the first indent and alignment put them, the paragraph band and
// the caret.
#include "FTDrawingSupport.h"

#include "formattedtext/model/FTLine.h"
#include "formattedtext/model/FTParagraph.h"
#include "framework/gfx/HighlightColor.h"
#include "support/TextPixels.h"

#include <numeric>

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
    // The space after the paragraph counts towards this line: 72 + 15 + 10.8 = 97.8, cut to 97.
    EXPECT_EQ(l->getBottom(), 72 + 25);
    // With true as the last argument x is left out of the test, so 0 passes although the line
    // starts at 72. With false it counts, and both edges are inside: the five letters of 6 pixels
    // end at 72 + 30 = 102, and 103 is out.
    EXPECT_TRUE(l->isPointInLine(0, 72, true));
    EXPECT_TRUE(l->isPointInLine(0, 97, true));
    EXPECT_FALSE(l->isPointInLine(0, 98, true));
    EXPECT_TRUE(l->isPointInLine(102, 80, false));
    EXPECT_FALSE(l->isPointInLine(103, 80, false));
}

TEST_F(FTDrawingTest, TheFirstIndentMovesOnlyALeftAlignedFirstLine)
{
    // Alignments 1, 2 and 3 are left, centred and right. The indent of half an inch is 36 pixels,
    // so the left case starts at 108. The centred one adds (432 - 30) / 2 = 201 and starts at 309.
    // The right one ends at the margin, 540 - 30 = 510, where the indent does not show.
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
    // The recorded bottom of one line is the top of the next, so a point between two lines of a
    // paragraph cannot fall through a gap.
    EXPECT_EQ(line(0, 1)->getTop(), line(0, 0)->getBottom());
}

TEST_F(FTDrawingTest, OutsidePageViewALineCountsItsTopFromTheDocumentsTop)
{
    host.Mode = 1;
    doc->markAllPagesDirty();
    setText("one\rtwo\rthree");
    doc->adjustClippingPage();
    // The display is scrolled by 20. The baseline lands at 72 - 20 + 12 = 64 on the display, while
    // the top has the scroll taken out again, 52 + 20 = 72. In this mode the two values are in
    // different coordinates and cannot be subtracted from each other.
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
    // The band is 468 wide although the text takes only 30: x runs from 72 to 539 and 540 is
    // already white. Downwards it ends before the line's recorded bottom, so 96 is coloured and 97
    // is not.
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
    // Offset 2 lies after two letters of 6 pixels, 72 + 12 = 84. The caret's y is the top of the
    // line, so the pixel at 73 is just inside its upper end and the one at 87 is 15 further down.
    EXPECT_EQ(host.TIC_xCaret, 84);
    EXPECT_EQ(host.TIC_yCaret, 72);
    EXPECT_EQ(pixel(84, 73), Color::RGB(0, 0, 0));
    EXPECT_EQ(pixel(84, 87), Color::RGB(0, 0, 0)) << "down to the descent";

    doc->getInsertionPoint().setCaretState(false);
    drawDisplay();
    EXPECT_EQ(pixel(84, 73), Color::RGB(0xFF, 0xFF, 0xFF)) << "hidden phase";
    EXPECT_EQ(host.TIC_xCaret, 84) << "the place is written in both phases";

    // The caret is put back in its visible phase first, so that only the selection can be what
    // hides it. The selected letter ends at 78, which keeps its highlight away from the pixel read
    // at 84.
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
    // The line's top stays above the space before: half an inch is 36, and the baseline follows 12
    // below that. The caret is measured up from the baseline, so it starts at top + 36 and not at
    // the top.
    EXPECT_EQ(second->getYPos(), second->getTop() + 36 + 12);
    EXPECT_EQ(host.TIC_yCaret, second->getYPos() - 12);
}

TEST_F(FTDrawingTest, ALineAnswersForItsSelectedParts)
{
    setText("Hello world");
    drawDisplay();
    int x = 0, y = 0, w = 0, h = 0;
    EXPECT_FALSE(line(0, 0)->getSelectionDimensions(x, y, w, h));
    // With nothing selected x is left at the largest int, the starting value for a search of the
    // smallest left edge. A caller has to look at the returned bool before using x.
    EXPECT_EQ(x, 0x7FFFFFFF);
    doc->selectSegment(0, 6, 0, 11);
    drawDisplay();
    ASSERT_TRUE(line(0, 0)->getSelectionDimensions(x, y, w, h));
    // "world" starts after six characters, 6 * 6 = 36 from the margin, and its five letters are 30
    // wide. The selection begins inside the line and runs to its last letter, which is why the
    // first position is not selected and the last one is.
    EXPECT_EQ(x, 72 + 36);
    EXPECT_EQ(y, 72);
    EXPECT_EQ(w, 30);
    EXPECT_TRUE(line(0, 0)->isLineSelected());
    EXPECT_FALSE(line(0, 0)->isFirstPositionSelected());
    EXPECT_TRUE(line(0, 0)->isLastPositionSelected());
}

// A line holds the runs it cuts as spans of the paragraph's own runs (a
// letter's lines would otherwise hold a copy of nearly every run). Drawn,
// selected and measured, a line must be exactly what copies of the
// characters it holds would be side by side.
TEST_F(FTDrawingTest, ALineShowsTheRunsItCutsAsCopiesOfTheirCharactersWould)
{
    QString text;
    // The numbers make words of uneven length, "w0rda", "w919rdb", "w838rdc", so that lines break
    // at irregular places in the runs. The loop stops at 600 characters or a little more, which
    // keeps every offset used below inside the text.
    for (int i = 0; text.size() < 600; ++i)
        text += QStringLiteral("w%1rd%2 ").arg(i * 7919 % 1000).arg(QChar(u'a' + i % 26));
    setText(text);
    // The three overlapping changes cut the text at 50, 120, 260, 280, 300 and 460. Some runs are
    // longer than a line and some shorter, so a line may hold a piece of one run, several whole
    // runs, or the end of one and the start of the next.
    doc->changeUnderlineStyle(at(0, 50), at(0, 260), true);
    doc->changeBackgroundColor(at(0, 120), at(0, 300), Color::RGB(0xFF, 0xEE, 0x00));
    doc->changeBoldStyle(at(0, 280), at(0, 460), true);
    doc->compose();
    host.focus = true;
    FTParagraph& p = *doc->getParagraph(0);
    ASSERT_GE(p.getLineCount(), 6);
    ASSERT_GE(p.getItemCount(), 5);
    // The lines that hold a run's first and last characters hold the
    // paragraph's own run, not a copy.
    for (int i = 0; i + 1 < p.getItemCount(); ++i) {
        // The comparison below is of pointers, so an equal copy would fail it. Run positions count
        // from 1: findLine gets them lowered by one, as an offset from 0, while getItemFromOffset
        // takes them as they are.
        FTObject* run = p.getItem(i).get();
        int first = 0, last = 0, inLine = 0;
        p.findLine(0, run->getStartPosition() - 1, true, first, inLine);
        p.findLine(0, run->getEndPosition() - 1, true, last, inLine);
        EXPECT_EQ(p.getLine(first)->getItemFromOffset(run->getStartPosition()), run) << "run " << i;
        EXPECT_EQ(p.getLine(last)->getItemFromOffset(run->getEndPosition()), run) << "run " << i;
    }

    struct Selection
    {
        int start;
        int end;
    };
    // The cases are no selection, one that starts and ends inside runs and covers several lines, a
    // single character in the middle of a run, and one from the start across all the lines.
    for (Selection selected : {Selection{0, 0}, Selection{55, 333}, Selection{130, 131}, Selection{0, 600}}) {
        doc->setSelectionRange(0, selected.start, 0, selected.end);
        for (int l = 0; l < p.getLineCount(); ++l) {
            SCOPED_TRACE("selection from " + std::to_string(selected.start) + ", line " + std::to_string(l));
            FTLine& shown = *p.getLine(l);
            Picture spans(600, 40, 32), copies(600, 40, 32);
            // The left edges are worked out once, from x = 10, and serve both passes, so
            // backgrounds and letters cannot drift apart.
            const FTLine::ItemLefts lefts = shown.itemLefts(10, 1.0);
            shown.drawBackgrounds(spans.Graphics(), lefts, 5, 0, 600, false, false, 1.0);
            shown.drawForegrounds(spans.Graphics(), 0, lefts, 5 + shown.getAscent(1.0), 0, 600, false, 1.0);
            const double height = shown.getLineHeight(false, 1.0);
            std::vector<FTObjectPtr> items;
            for (int i = 0; i < shown.getItemCount(); ++i)
                items.push_back(shown.getItem(i));
            // x is carried as a double and cut to an int only for each drawing call. Rounding the
            // running sum instead would add up an error from piece to piece. The second argument
            // of getWidth, x - 10, is how far into the line the piece starts.
            double x = 10, width = 0;
            for (const auto& item : items) {
                item->drawBackground(copies.Graphics(), int(x), 5, 0, 600, 5, height, false, 1.0);
                x += item->getWidth(1.0, x - 10);
            }
            x = 10;
            for (const auto& item : items) {
                item->drawForeground(copies.Graphics(), 0, int(x), int(5 + shown.getAscent(1.0)), 0, 600, 0, 0, false,
                                     1.0);
                x += item->getWidth(1.0, x - 10);
                width += item->getWidth(1.0, 0);
            }
            // The copies draw the same texts at the same places a second
            // time, from the images the spans' drawing kept of them: the same
            // pixels but for the last bit where glyph edges meet.
            EXPECT_TRUE(TextPixels::Same(spans.ToImage(), copies.ToImage()));
            EXPECT_EQ(shown.getWidth(1.0), width);
            const int middle = shown.getLength() / 2;
            EXPECT_EQ(shown.getOffsetWidth(middle, 1.0),
                      std::accumulate(items.begin(), items.end(), 0.0, [&, before = 0](double w, const FTObjectPtr& item) mutable {
                          // Only the part of each piece before the middle is counted. With pieces
                          // of 20 and 58 characters and a middle of 39, the first gives all 20 and
                          // the second its first 19; a piece wholly past the middle is clamped to
                          // 0 and adds nothing. The lambda keeps the running count in before, so
                          // the pieces must be visited in order.
                          const int inside = std::clamp(middle - before, 0, item->getLength());
                          before += item->getLength();
                          return w + (inside == 0 ? 0 : item->getWidth(1, inside, 1.0, 0));
                      }));
            int sx = 0, sy = 0, sw = 0, sh = 0;
            const bool any = shown.getSelectionDimensions(sx, sy, sw, sh);
            // Starts at the same value the line reports when nothing is selected, so the
            // comparison of sx and cx holds in that case too. The widths can simply be added,
            // since the selected pieces of one line lie side by side.
            int cx = 0x7FFFFFFF, cw = 0;
            bool anyCopy = false;
            for (const auto& item : items)
                if (item->isSelected()) {
                    int ix = 0, iy = 0, iw = 0, ih = 0;
                    item->getSelectionDimensions(ix, iy, iw, ih);
                    cx = std::min(cx, ix);
                    cw += iw;
                    anyCopy = true;
                }
            EXPECT_EQ(any, anyCopy);
            EXPECT_EQ(sx, cx);
            EXPECT_EQ(sw, cw);
            EXPECT_EQ(shown.isFirstPositionSelected(), items.front()->isFirstPositionSelected());
            EXPECT_EQ(shown.isLastPositionSelected(), items.back()->isLastPositionSelected());
        }
    }
}

TEST_F(FTDrawingTest, ASliceMeasuresDownToTheLineOfAnOffset)
{
    setText(QString(100, QLatin1Char('x')) + " " + QString(100, QLatin1Char('y')));
    FTParagraph* p = doc->getParagraph(0);
    ASSERT_GE(p->getLineCount(), 2);
    auto slice = p->getProxyItem(0);
    int inSecond = p->getLine(1)->getParagraphOffset() + 2;
    // With true the height stops above the line that holds the offset, 15 for one line; with false
    // that line is included, 30. The scale multiplies the result.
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
    // 13 pixels into the text is nearest to the edge after two letters, at 12. Left of the margin
    // the offset is 0 as well as at the start, and only beforeStart tells the two apart.
    EXPECT_EQ(slice->findOffset(72 + 13, top + 5, 0, -1, beforeStart), 2);
    EXPECT_FALSE(beforeStart);
    EXPECT_EQ(slice->findOffset(40, top + 5, 0, -1, beforeStart), 0);
    EXPECT_TRUE(beforeStart);
    // "world" has five letters; 6 also takes in the paragraph's mark.
    EXPECT_EQ(slice->findOffset(500, top + 5, 0, -1, beforeStart), 6) << "past the end of a last line";
    EXPECT_EQ(slice->findOffset(100, top - 30, 0, -1, beforeStart), 0);
    EXPECT_TRUE(beforeStart) << "above the paragraph";
    EXPECT_TRUE(slice->isPointInParagraph(false, 100, top, false, 1.0));
    EXPECT_FALSE(slice->isPointInParagraph(false, 71, top, false, 1.0));
    EXPECT_TRUE(slice->isPointBeforeParagraph(top - 1));
}
