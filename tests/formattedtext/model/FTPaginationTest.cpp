/*
 * Checks how composed lines are spread over pages, in page view and under two other host modes. A
 * test sets text, changes breaks, margins, font size or mode, composes again where the change
 * calls for it, and then reads the slices on the pages, a slice being a run of consecutive lines
 * of one paragraph. Page, paragraph and line numbers count from zero. layout() flattens the slices
 * into tuples, expectEveryLinePlaced() walks those for gaps and repeats, and
 * recomposeFromScratch() supplies the full result that an incremental one is held against.
 */
#include "FTTestSupport.h"

#include "formattedtext/model/FTPicture.h"

#include <QRandomGenerator>

// Page view, 72 units per inch: an 11-inch page with 1-inch margins has a
// text area of 648 units; a 12-point line is 15 high, paragraphs add 10.8
// after themselves.
class FTPaginationTest : public FTModelTest
{
protected:
    using Slice = std::tuple<int, int, int, int, double>;

    // Each tuple is page, paragraph, first line, last line (inclusive) and position on the page,
    // in document order. Being plain values, two layouts can be compared with one ==, and an old
    // one stays valid after the document is composed again.
    std::vector<Slice> layout() const
    {
        std::vector<Slice> out;
        for (int i = 0; i < doc->getNumberOfPages(); ++i) {
            FTPage* page = doc->getPage(i);
            for (int k = 0; k < page->getParagraphCount(); ++k) {
                auto s = page->getParagraph(k);
                out.emplace_back(i, s->getParent()->getAbsoluteIndex(), s->getLineStart(), s->getLineEnd(),
                                 s->getComposePosition());
            }
        }
        return out;
    }

    // Every line of every paragraph is on exactly one page, in order, and
    // every page but the first holds something.
    void expectEveryLinePlaced() const
    {
        int expectedParagraph = 0, expectedLine = 0, lastPage = 0;
        for (const auto& [page, paragraph, start, end, position] : layout()) {
            if (paragraph != expectedParagraph) {
                ASSERT_EQ(expectedLine, doc->getParagraph(expectedParagraph)->getLineCount()) << "paragraph " << expectedParagraph;
                ASSERT_EQ(paragraph, expectedParagraph + 1);
                expectedParagraph = paragraph;
                expectedLine = 0;
            }
            ASSERT_EQ(start, expectedLine) << "paragraph " << paragraph;
            ASSERT_GE(end, start);
            ASSERT_GE(page, lastPage);
            lastPage = page;
            expectedLine = end + 1;
        }
        // The loop checks a paragraph's line count only when the next paragraph begins, so the
        // last one is checked here. The ASSERT macros above leave this helper, not the test that
        // called it.
        EXPECT_EQ(expectedParagraph, doc->getParagraphCount() - 1);
        EXPECT_EQ(expectedLine, doc->getParagraph(expectedParagraph)->getLineCount());
        for (int i = 1; i < doc->getNumberOfPages(); ++i)
            EXPECT_GT(doc->getPage(i)->getParagraphCount(), 0) << "page " << i;
    }

    // Both lines and pages are marked, so compose() cannot take over anything from the pass
    // before.
    void recomposeFromScratch()
    {
        doc->markAllParagraphsDirty();
        doc->markAllPagesDirty();
        doc->compose();
    }
};

TEST_F(FTPaginationTest, AParagraphLongerThanAPageContinuesOnTheNext)
{
    setText(QStringLiteral("word ").repeated(1000).trimmed()); // 65 lines
    FTParagraph& p = *doc->getParagraph(0);
    ASSERT_GT(p.getLineCount(), 43);
    EXPECT_EQ(doc->getNumberOfPages(), 2);
    ASSERT_EQ(p.getProxyItemCount(), 2);
    // Line ends are inclusive: 0 to 42 is 43 lines or 645 units, and a 44th would reach 660.
    EXPECT_EQ(p.getProxyItem(0)->getLineEnd(), 42); // 43 lines of 15 fit strictly below 648
    EXPECT_EQ(p.getProxyItem(1)->getComposePosition(), 0);
    expectEveryLinePlaced();
}

TEST_F(FTPaginationTest, PageBreaksStartANewPageAndTheDocumentNeverStartsWithOne)
{
    setText(QStringLiteral("one\rtwo\rthree"));
    doc->getParagraph(1)->setPageBreak(true);
    doc->getParagraph(0)->setPageBreak(true);
    doc->getParagraph(0)->makeDirty();
    doc->compose();
    // The break on the first paragraph is answered with an empty paragraph in front of it, which
    // moves the others up by one. The empty one holds page 0, "one" is now paragraph 1 and opens
    // page 1, and "two" is paragraph 2 and opens page 2 with "three" below it.
    EXPECT_EQ(paragraphTexts(), (QStringList{"", "one", "two", "three"}));
    EXPECT_FALSE(doc->getParagraph(0)->getPageBreak());
    EXPECT_EQ(doc->getNumberOfPages(), 3);
    EXPECT_EQ(doc->getParagraph(1)->getProxyItem(0)->getPage(), 1);
    EXPECT_EQ(doc->getParagraph(2)->getProxyItem(0)->getPage(), 2);
    expectEveryLinePlaced();
}

TEST_F(FTPaginationTest, ALineTallerThanThePageStandsAloneAndTheRestFollows)
{
    // The last two margins take 10.4 of the 11 inches. The remaining 0.6 inch holds two ordinary
    // 15-unit lines but not a single 50-unit one.
    doc->setMargins(1.0, 1.0, 5.0, 5.4); // a text area of 43.2 units
    setText(QStringLiteral("first\r") + QStringLiteral("big ").repeated(30) + QStringLiteral("\rlast"));
    FTParagraph& big = *doc->getParagraph(1);
    big.changeSize(40); // 50-unit lines
    doc->compose();
    ASSERT_GT(big.getLineCount(), 1);
    // As many slices as lines, each with one line: an oversized line is still placed, and never
    // shares its slice.
    EXPECT_EQ(big.getProxyItemCount(), big.getLineCount());
    for (int i = 0; i < big.getProxyItemCount(); ++i)
        EXPECT_EQ(big.getProxyItem(i)->getLineCount(), 1);
    expectEveryLinePlaced();
}

TEST_F(FTPaginationTest, MarginsThatLeaveNoRoomDropNothing)
{
    // The last two margins add up to 12 inches on an 11-inch page, so plain subtraction would give
    // a negative height. Width and height must stay positive, and the text must still be placed.
    doc->setMargins(5.0, 5.0, 6.0, 6.0);
    setText(QStringLiteral("some text\rmore text"));
    EXPECT_GT(doc->getMarginWidth(), 0);
    EXPECT_GT(doc->getMarginHeight(), 0);
    expectEveryLinePlaced();
    EXPECT_EQ(doc->getParagraph(1)->getText(false), QStringLiteral("more text"));
}

TEST_F(FTPaginationTest, IncrementalPaginationEqualsAFullOne)
{
    QStringList paragraphs;
    // The filler count is (i % 17) * 3, so it climbs from 0 to 48 words and starts again at
    // paragraph 17. Short and wrapped paragraphs are mixed, and slices end at varied heights.
    for (int i = 0; i < 60; ++i)
        paragraphs << QStringLiteral("paragraph %1 ").arg(i) + QStringLiteral("filler ").repeated(i % 17 * 3);
    setText(paragraphs.join(QLatin1Char('\r')));
    // The fixed seed makes a failing step number repeatable.
    QRandomGenerator random(7);
    for (int step = 0; step < 80; ++step) {
        int index = int(random.bounded(doc->getParagraphCount()));
        FTParagraph* p = doc->getParagraph(index);
        // bounded() excludes its upper limit, so the + 1 lets the caret also land behind the last
        // character.
        doc->setInsertionPoint(index, int(random.bounded(p->getLength() + 1)), false);
        switch (random.bounded(4)) {
        case 0: doc->insertString(QStringLiteral("typed text "), nullptr); break;
        case 1: doc->insertString(QStringLiteral("\r"), nullptr); break;
        case 2: {
            FTParagraphPtr joined;
            doc->deleteCharacter(false, joined);
            break;
        }
        default: doc->insertString(QStringLiteral("x"), nullptr); break;
        }
        doc->compose();
        // The layout has to be taken before recomposeFromScratch() replaces it. The next step then
        // starts from the full result, so a mismatch points to the edit of its own step and not to
        // an earlier one.
        auto incremental = layout();
        expectEveryLinePlaced();
        recomposeFromScratch();
        ASSERT_EQ(layout(), incremental) << "step " << step;
    }
}

TEST_F(FTPaginationTest, PageLookupsAndGeometry)
{
    setText(QStringLiteral("a\rb\rc"));
    doc->getParagraph(1)->setPageBreak(true);
    doc->getParagraph(2)->setPageBreak(true);
    doc->markAllPagesDirty(); // a page break changes no line
    doc->compose();
    ASSERT_EQ(doc->getNumberOfPages(), 3);
    EXPECT_EQ(doc->getPageHeightLength(), 792);
    // Pages are stacked 802 units apart: 792 for the page and 10 between pages. Page 2 therefore
    // starts at 2 * 802 = 1604, and three pages take 2406.
    EXPECT_EQ(doc->findVisiblePage(801), 0);
    EXPECT_EQ(doc->findVisiblePage(802), 1);
    EXPECT_EQ(doc->getPageTop(2, 1.0), 1604);
    EXPECT_DOUBLE_EQ(doc->getTotalPageLength(), 2406.0);
    // Scrolled by -800 in a window 600 high, page 1 starts at 802 - 800 = 2 and shows, while page
    // 2 starts at 1604 - 800 = 804, below the window.
    EXPECT_TRUE(doc->isPageVisible(1, -800, 600));
    EXPECT_FALSE(doc->isPageVisible(2, -800, 600));
    // No page outside the document's pages; clamping is asked for.
    EXPECT_EQ(doc->getPage(-3), nullptr);
    EXPECT_EQ(doc->getPage(3), nullptr);
    EXPECT_EQ(doc->getPageClamped(-3), doc->getPage(0));
    EXPECT_EQ(doc->getPageClamped(9), doc->getPage(2));
    EXPECT_EQ(doc->findParagraphPage(doc->getParagraph(2), 0, false, 0), 2);
    EXPECT_EQ(doc->findParagraphIndex(doc->getParagraph(1)->getId()), 1);
    EXPECT_EQ(doc->findParagraphIndex(-5), -1);
    FTInsertionOffset begin = doc->getPage(1)->getBeginOffset();
    EXPECT_EQ(begin.paragraph, 1);
    EXPECT_EQ(begin.offset, 0);
    // A page without slices has no first or last position, so it answers with an unset offset, as
    // does a lookup on page 7, which does not exist.
    FTPage empty(&host, doc);
    EXPECT_FALSE(empty.getBeginOffset().isSet());
    EXPECT_FALSE(empty.getEndOffset().isSet());
    EXPECT_FALSE(doc->findPageOffset(7, 0, 0).isSet());
}

TEST_F(FTPaginationTest, SliceHeightsWithAndWithoutTheSpaceBeforeAreKeptApart)
{
    setText(QStringLiteral("x"));
    FTParagraph& p = *doc->getParagraph(0);
    p.setBeforeSpace(0.5);
    doc->compose();
    auto slice = p.getProxyItem(0);
    // The order matters: without, with, then without again. If one remembered height served both
    // questions, the second or the third call would return the wrong one. The difference is half
    // an inch, 36 units.
    double without = slice->getHeight(false, 1.0);
    double with = slice->getHeight(true, 1.0);
    EXPECT_EQ(with - without, 36);
    EXPECT_EQ(slice->getHeight(false, 1.0), without);
}

TEST_F(FTPaginationTest, NormalViewIsOneLongPage)
{
    host.Mode = 1;
    setText(QStringLiteral("word ").repeated(1000).trimmed() + QStringLiteral("\rend"));
    doc->markAllParagraphsDirty();
    doc->compose();
    ASSERT_EQ(doc->getNumberOfPages(), 1);
    EXPECT_EQ(doc->getPage(0)->getParagraphCount(), 2);
    // In this mode a slice carries -1 in place of a position on the page, and the page height is
    // no longer held to 792.
    EXPECT_EQ(doc->getParagraph(0)->getProxyItem(0)->getComposePosition(), -1.0);
    EXPECT_GT(doc->getPageHeightLength(), 792);
}

TEST_F(FTPaginationTest, SingleViewMakesEveryParagraphOneLine)
{
    // In page view 1000 of these words made 65 lines, about fifteen to a line, so 100 would wrap;
    // under mode 3 they must not.
    host.Mode = 3;
    setText(QStringLiteral("word ").repeated(100));
    doc->markAllParagraphsDirty();
    doc->compose();
    EXPECT_EQ(doc->getParagraph(0)->getLineCount(), 1);
}

TEST_F(FTPaginationTest, NormalViewPositionsFindSlicesByHeight)
{
    host.Mode = 1;
    QStringList lines;
    for (int i = 0; i < 60; ++i)
        lines << QStringLiteral("paragraph %1").arg(i);
    setText(lines.join(QLatin1Char('\r')));
    doc->markAllParagraphsDirty();
    doc->compose();
    FTPage& page = *doc->getPage(0);
    ASSERT_EQ(page.getParagraphCount(), 60);
    for (int index : {0, 1, 24, 25, 26, 59}) {
        int top = page.findParagraphPosition(index);
        // One unit below a slice's top is inside that slice, so the two lookups have to be
        // inverses of each other.
        EXPECT_EQ(page.findParagraphIndex(top + 1), index) << index;
    }
    // Heights above the first slice or below the last give the nearest slice, not an error value.
    EXPECT_EQ(page.findParagraphIndex(-10), 0);
    EXPECT_EQ(page.findParagraphIndex(1000000), 59);
    FTPage empty(&host, doc);
    EXPECT_EQ(empty.computePositions(1.0), 0);
    EXPECT_EQ(empty.getFirstLineId(), -1);
    EXPECT_FALSE(empty.isPointBeforeParagraphs(0));
    EXPECT_EQ(empty.findParagraph(0, 0, 1.0, true), nullptr);
}

TEST_F(FTPaginationTest, PicturesAndCaretHeightsAreFoundThroughSlicesAndLines)
{
    QStringList lines;
    for (int i = 0; i < 30; ++i)
        lines << QStringLiteral("word ").repeated(30); // two lines each
    setText(lines.join(QLatin1Char('\r')));
    doc->setInsertionPoint(20, 0, false);
    QImage image(30, 30, QImage::Format_ARGB32);
    doc->insertPicture(image);
    doc->compose();
    // An empty run may stand in front of the picture, which puts it at item 1 instead of 0. The
    // cast is unchecked, so the kind decides which item is taken.
    auto picture = std::static_pointer_cast<FTPicture>(doc->getParagraph(20)->getItem(0)->kind() == FTObject::Kind::Picture
                                                            ? doc->getParagraph(20)->getItem(0)
                                                            : doc->getParagraph(20)->getItem(1));
    // Nothing is painted here, so the coordinates that drawing would record are set by hand.
    picture->setLastDrawnCoordinates(1, 72, 300);
    FTPage* page = doc->findPageContainingPicture(picture.get());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page, doc->getPage(doc->getParagraph(20)->getProxyItem(0)->getPage()));
    int x = 0, y = 0;
    EXPECT_TRUE(page->findPictureCoordinates(*picture, x, y));
    EXPECT_EQ(std::make_pair(x, y), std::make_pair(72, 300));
    // A page that does not hold the picture also resets x and y to 0; the 72 and 300 from the call
    // before do not survive.
    EXPECT_FALSE(doc->getPage(0)->findPictureCoordinates(*picture, x, y));
    EXPECT_EQ(std::make_pair(x, y), std::make_pair(0, 0));

    // The caret's height from its slice's top to the bottom of its line.
    FTParagraph& p = *doc->getParagraph(2);
    auto slice = p.getProxyItem(0);
    double first = p.getLine(0)->getHeight(1.0), second = p.getLine(1)->getHeight(1.0);
    // Offset 3 is in the first line. With true the line holding the offset is left out, giving 0;
    // with false it is counted, and the scale of 2 doubles it.
    EXPECT_DOUBLE_EQ(slice->findLineHeightToOffset(3, true, 1.0), 0);
    EXPECT_DOUBLE_EQ(slice->findLineHeightToOffset(3, false, 2.0), 2 * first);
    int secondLine = p.getLine(1)->getParagraphOffset();
    EXPECT_DOUBLE_EQ(slice->findLineHeightToOffset(secondLine, false, 1.0), first + second);
    EXPECT_DOUBLE_EQ(slice->findLineHeightToOffset(9999, true, 1.0), first); // the last line counts
    doc->setInsertionPoint(2, secondLine, false);
    EXPECT_EQ(doc->getInsertionPoint().getHeightToOffset(), int(first + second));
    // The same slice object is expected, since the paragraph's two lines were not divided between
    // pages.
    EXPECT_EQ(p.getProxy(secondLine, false), slice);

    // A page can also hold a slice of its own making, for the whole paragraph.
    FTPage loose(&host, doc);
    loose.setAbsolutePage(4);
    auto whole = loose.addParagraph(p, 12.5);
    EXPECT_EQ(whole->getLineStart(), 0);
    EXPECT_EQ(whole->getLineEnd(), p.getLineCount() - 1);
    EXPECT_EQ(whole->getPage(), 4);
    EXPECT_EQ(p.getProxyItemCount(), 1); // the paragraph's own slices stay
}
