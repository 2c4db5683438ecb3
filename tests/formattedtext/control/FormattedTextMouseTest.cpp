// Clicks, double and triple clicks, shift-clicks, drag selection and the
// wheel, driven by real mouse events.
#include "FTInputSupport.h"

namespace {

class FormattedTextMouseTest : public FTInputTest
{
protected:
    void SetUp() override
    {
        FTInputTest::SetUp();
        ft->setText(QStringLiteral("The quick brown fox\rjumps over\rthe lazy dog"));
        settle();
    }
};

TEST_F(FormattedTextMouseTest, AClickPutsTheCaretAtTheCharacter)
{
    click(1, 3);
    EXPECT_EQ(caret(), std::make_tuple(1, 3));
    EXPECT_TRUE(selection().empty());
    EXPECT_FALSE(ft->inMouseDownEvent) << "the press ended with its release";
}

TEST_F(FormattedTextMouseTest, DoubleAndTripleClicksCountOnOneCharacterWithinTheSeries)
{
    int doubles = 0, triples = 0;
    ft->OnDoubleClick = [&](int, int) { ++doubles; };
    ft->OnTripleClick = [&](int, int) { ++triples; };
    const QPoint quick = pointOf(0, 6);
    click(quick);
    advance(ft->getTripleClickTime() * 3 / 4);
    click(quick);
    EXPECT_EQ(doubles, 1);
    EXPECT_EQ(selection(), std::vector<int>({0, 4, 0, 9})) << "the word";
    EXPECT_EQ(ft->anchorType, 2);
    advance(1);
    click(quick);
    EXPECT_EQ(triples, 1);
    EXPECT_EQ(selection(), std::vector<int>({0, 0, 0, 20})) << "the paragraph with its end";
    EXPECT_EQ(ft->anchorType, 3);
    advance(ft->getTripleClickTime() * 2);
    click(quick);
    click(pointOf(0, 7));
    EXPECT_EQ(doubles, 1) << "one character apart: two single clicks";
    EXPECT_TRUE(selection().empty());
}

TEST_F(FormattedTextMouseTest, ASeriesIsTimedFromItsFirstClick)
{
    int doubles = 0;
    ft->OnDoubleClick = [&](int, int) { ++doubles; };
    const QPoint at = pointOf(2, 5);
    click(at);
    advance(ft->getTripleClickTime() * 2 / 3);
    click(at);
    advance(ft->getTripleClickTime() * 2 / 3);
    click(at);
    EXPECT_EQ(doubles, 1);
    EXPECT_EQ(ft->clickCount, 1) << "past the series' time: a new single click";
}

TEST_F(FormattedTextMouseTest, ADoubleClickBetweenBlanksSelectsNothing)
{
    ft->setText(QStringLiteral("ab   cd"));
    settle();
    int doubles = 0;
    ft->OnDoubleClick = [&](int, int) { ++doubles; };
    click(0, 3);
    click(0, 3);
    EXPECT_EQ(doubles, 1);
    EXPECT_TRUE(selection().empty());
}

TEST_F(FormattedTextMouseTest, AShiftClickExtendsFromTheCaretOrTheSelection)
{
    click(0, 4);
    click(1, 2, Qt::ShiftModifier);
    EXPECT_EQ(selection(), std::vector<int>({0, 4, 1, 2}));
    advance(100);
    click(0, 1, Qt::ShiftModifier);
    EXPECT_EQ(selection(), std::vector<int>({0, 1, 1, 2})) << "before the start: extended backwards";
    advance(100);
    click(0, 10, Qt::ShiftModifier);
    EXPECT_EQ(selection(), std::vector<int>({0, 1, 0, 10})) << "inside: the end moves";
}

TEST_F(FormattedTextMouseTest, DraggingSelectsFromThePress)
{
    press(pointOf(0, 4));
    moveTo(pointOf(0, 8));
    moveTo(pointOf(1, 3));
    release(pointOf(1, 3));
    EXPECT_EQ(selection(), std::vector<int>({0, 4, 1, 3}));
    EXPECT_EQ(caret(), std::make_tuple(1, 3));
}

TEST_F(FormattedTextMouseTest, DraggingAfterADoubleClickSelectsWholeWords)
{
    const QPoint brown = pointOf(0, 12);
    click(brown);
    press(brown);
    moveTo(pointOf(0, 17));
    EXPECT_EQ(selection(), std::vector<int>({0, 10, 0, 19})) << "brown fox, whole";
    moveTo(pointOf(0, 5));
    EXPECT_EQ(selection(), std::vector<int>({0, 4, 0, 15})) << "quick brown: the double-clicked word stays";
    release(pointOf(0, 5));
}

TEST_F(FormattedTextMouseTest, APressInsideTheSelectionKeepsItUntilTheRelease)
{
    ft->selectSegment(0, 4, 0, 15);
    press(pointOf(0, 8));
    EXPECT_EQ(selection(), std::vector<int>({0, 4, 0, 15})) << "kept: the press may start a drag";
    release(pointOf(0, 8));
    EXPECT_TRUE(selection().empty());
    EXPECT_EQ(caret(), std::make_tuple(0, 8));
}

TEST_F(FormattedTextMouseTest, AClickOnALinkReportsItOnThePress)
{
    doc->ChangeHyperLink(doc->newInsertionOffset(1, 0), doc->newInsertionOffset(1, 5),
                         QStringLiteral("https://example.org"), false);
    settle();
    QStringList links;
    ft->OnHyperlinkClick = [&](const QString& link) { links << link; };
    press(pointOf(1, 2));
    EXPECT_EQ(links, QStringList({"https://example.org"}));
    release(pointOf(1, 2));
    EXPECT_EQ(links.size(), 1);
    EXPECT_EQ(caret(), std::make_tuple(1, 2));
}

TEST_F(FormattedTextMouseTest, AHostThatTakesThePressLeavesEverything)
{
    ft->setInsertionPoint(0, 0, true);
    ft->OnMouseDown = [](int, int) { return true; };
    click(1, 3);
    EXPECT_EQ(caret(), std::make_tuple(0, 0));
    EXPECT_FALSE(ft->inMouseDownEvent);
}

TEST_F(FormattedTextMouseTest, TypingWorksAfterARightClick)
{
    click(1, 2);
    click(pointOf(0, 3), Qt::NoModifier, Qt::RightButton);
    EXPECT_FALSE(ft->inMouseDownEvent) << "a contextual click leaves no press in progress";
    type(QStringLiteral("x"));
    EXPECT_EQ(doc->getParagraph(1)->getText(false), "juxmps over");
}

TEST_F(FormattedTextMouseTest, TheWheelScrollsFourUnitsAStep)
{
    setLines(*ft, 300);
    settle();
    ft->callMouseWheel(10, 10, 0, 3);
    EXPECT_EQ(window->vScroll->Value(), 12);
    EXPECT_EQ(window->hScroll->Value(), 0);
    QWheelEvent wheel(QPointF(50, 50), widget()->mapToGlobal(QPointF(50, 50)), QPoint(), QPoint(0, -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget(), &wheel);
    EXPECT_EQ(window->vScroll->Value(), 12 + 40) << "a notch of a desktop wheel is about three lines";
}

} // namespace
