// Shift with the up and down arrows: the selection grows and shrinks by
// composed lines around its anchor, in the caret's remembered column.
#include "FTSelectionSupport.h"

namespace {

using FTLineSelectionTest = FTSelectionTest;
using V = std::vector<int>;

TEST_F(FTLineSelectionTest, ShiftUpFromTheFirstLineSelectsToTheDocumentsStart)
{
    setText("abcdef\rxyz");
    place(0, 3, false);
    doc->addToSelectionByLine(-1);
    EXPECT_EQ(range(), V({0, 0, 0, 3}));
    // AnchorLeft says that the start is the end that moves; offset 3 stays fixed. With no line
    // above, the start goes to 0 instead of keeping its column.
    EXPECT_EQ(doc->getAnchor(), FTDocument::AnchorLeft);
    EXPECT_CARET(0, 0, true);
}

TEST_F(FTLineSelectionTest, ShiftUpAtTheEndOfAOneLineParagraphTakesThatLineOnly)
{
    setText("xx\rabcd");
    place(1, 4, false);
    doc->addToSelectionByLine(-1);
    EXPECT_EQ(range(), V({1, 0, 1, 4})) << "from its start, not from the line above";
}

TEST_F(FTLineSelectionTest, ShiftDownOnTheLastLineReachesPastTheEnd)
{
    setColumns(6, "aaaa bbbb");
    place(0, 7, false);
    const int x = column();
    doc->addToSelectionByLine(1);
    EXPECT_EQ(range(), V({0, 7, 0, 10}));
    EXPECT_EQ(doc->getAnchor(), FTDocument::AnchorRight);
    doc->addToSelectionByLine(-1);
    EXPECT_FALSE(doc->isSelected()) << "the end comes back to the column on the last line: the ends meet";
    EXPECT_CARET(0, 7, false);
    EXPECT_EQ(column(), x) << "the remembered column never changes";
}

TEST_F(FTLineSelectionTest, ARunOfShiftDownPressesStaysInOneColumn)
{
    setText("abcdefgh\rab\rabcdefgh\rabcdefgh");
    place(0, 5, false);
    const int x = column();
    doc->addToSelectionByLine(1);
    // Column 5 does not exist in "ab", so the end goes to 3, two letters and the mark. The next
    // press works from the remembered column and not from this place.
    EXPECT_EQ(range(), V({0, 5, 1, 3})) << "past the end of the short line, its mark included";
    doc->addToSelectionByLine(1);
    EXPECT_EQ(range(), V({0, 5, 2, 5})) << "back in the column";
    doc->addToSelectionByLine(1);
    EXPECT_EQ(range(), V({0, 5, 3, 5}));
    EXPECT_EQ(column(), x);
    EXPECT_CARET(3, 5, false);
}

TEST_F(FTLineSelectionTest, TheMovingEndPassingTheFixedOneSwapsTheAnchor)
{
    setColumns(6, "aaaa bbbb cccc");
    place(0, 7, false);
    doc->addToSelectionByLine(-1); // start moves up to line 0
    EXPECT_EQ(doc->getAnchor(), FTDocument::AnchorLeft);
    EXPECT_EQ(range(), V({0, 2, 0, 7}));
    doc->addToSelectionByLine(1); // back to the end: they meet
    EXPECT_FALSE(doc->isSelected());
    EXPECT_EQ(doc->getAnchor(), FTDocument::AnchorNone);
    EXPECT_CARET(0, 7, false);
    doc->addToSelectionByLine(1);
    doc->addToSelectionByLine(-1);
    EXPECT_FALSE(doc->isSelected());
}

TEST_F(FTLineSelectionTest, AnAnchorRightEndMovingAboveTheStartInItsParagraphSwaps)
{
    setColumns(6, "aaaa bbbb cccc");
    doc->selectSegment(0, 7, 0, 8);
    place(0, 8, false);
    // The anchor is taken from where the caret stands: at 8, the end of the selection, it makes
    // the end the moving one.
    doc->setAnchor();
    ASSERT_EQ(doc->getAnchor(), FTDocument::AnchorRight);
    doc->addToSelectionByLine(-1);
    EXPECT_EQ(doc->getAnchor(), FTDocument::AnchorLeft);
    EXPECT_EQ(range(), V({0, 3, 0, 7}));
}

TEST_F(FTLineSelectionTest, ASelectionWithoutAnAnchorEnds)
{
    setText("ab\rcd");
    doc->selectAll();
    ASSERT_EQ(doc->getAnchor(), FTDocument::AnchorNone);
    // Without an anchor neither end is known to be the moving one, and the selection is dropped
    // instead of extended.
    doc->addToSelectionByLine(1);
    EXPECT_FALSE(doc->isSelected());
}

TEST_F(FTLineSelectionTest, ReplacingTheSelectionRaisesTwoNotices)
{
    setText("abcdef\rabcdef\rabcdef");
    place(0, 3, false);
    doc->addToSelectionByLine(1);
    // The first press only makes a selection to be replaced; its notices are not counted.
    host.selectionEvents = 0;
    doc->addToSelectionByLine(1);
    EXPECT_EQ(range(), V({0, 3, 2, 3}));
    EXPECT_EQ(host.selectionEvents, 2) << "cleared, then set";
}

TEST_F(FTLineSelectionTest, TheMeetingPointsBiasSaysWhetherTheColumnIsZero)
{
    setColumns(6, "aaaa bbbb");
    place(0, 5, true); // column 0 of line 1
    ASSERT_EQ(column(), 0);
    doc->addToSelectionByLine(-1);
    EXPECT_TRUE(doc->isSelected());
    doc->addToSelectionByLine(1);
    EXPECT_FALSE(doc->isSelected());
    EXPECT_TRUE(caret().bias);
}

} // namespace
