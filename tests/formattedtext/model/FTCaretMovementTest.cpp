// The caret moved by characters, by lines in one column, to the ends of its
// line and of the document; the line hit tests those moves stand on.
#include "FTSelectionSupport.h"

#include <vector>

namespace {

class FTCaretMovementTest : public FTSelectionTest
{
protected:
    // Passes the remembered column and not the caret's present place, so that several moves in a
    // row aim at the same x.
    void lineMove(int lines) { doc->moveInsertionPointByLine(lines, column(), 1.0); }
};

TEST_F(FTCaretMovementTest, CharacterMovesReachingASoftBreakShowAtTheLowerLine)
{
    setColumns(6, "aaaa bbbb");
    ASSERT_EQ(doc->getParagraph(0)->getLineCount(), 2);
    place(0, 4, false);
    doc->moveInsertionPoint(1, true);
    EXPECT_CARET(0, 5, true);
    place(0, 6, false);
    doc->moveInsertionPoint(-1, true);
    EXPECT_CARET(0, 5, true) << "moving left, too";
}

TEST_F(FTCaretMovementTest, NoMoveRaisesNoEventAndTheDocumentEndsHold)
{
    setText("ab\rcd");
    place(1, 2, false);
    // Cleared after placing the caret, so only the three moves that change nothing are counted.
    host.caretEvents = 0;
    doc->moveInsertionPoint(0, true);
    doc->moveInsertionPointByLine(0, 0, 1.0);
    doc->moveInsertionPoint(1, true);
    EXPECT_EQ(host.caretEvents, 0) << "the right arrow at the end changes nothing";
    EXPECT_CARET(1, 2, false);
    // Two steps lead from offset 2 to the start of paragraph 1, and the third crosses the
    // paragraph end to offset 2 of "ab".
    doc->moveInsertionPoint(-3, true);
    EXPECT_CARET(0, 2, false) << "a paragraph end counts one";
    doc->moveInsertionPoint(-10, true);
    EXPECT_CARET(0, 0, true);
}

TEST_F(FTCaretMovementTest, LineMovesKeepTheColumnThroughAShorterLine)
{
    setColumns(20, "aaaaaaaaaaaaaaaa\rbb\rcccccccccccccccc");
    place(0, 10, false);
    const int x = column();
    lineMove(1);
    EXPECT_CARET(1, 2, false) << "the end of the short line, shown there";
    EXPECT_EQ(column(), x) << "the remembered column stays";
    // The caret stood at offset 2 of "bb", yet it lands on 10, because the move aims at the
    // remembered column.
    lineMove(1);
    EXPECT_CARET(2, 10, false);
    lineMove(-1);
    lineMove(-1);
    EXPECT_CARET(0, 10, false);
}

TEST_F(FTCaretMovementTest, LineMovesStopAtTheDocumentsEnds)
{
    setText("abcd\refgh");
    place(0, 2, false);
    const int x = column();
    // There is no line above, so the caret goes to the start of the document, but the remembered
    // column is not overwritten by that jump.
    lineMove(-1);
    EXPECT_CARET(0, 0, true);
    EXPECT_EQ(column(), x);
    lineMove(-1);
    EXPECT_CARET(0, 0, true);
    place(1, 2, false);
    lineMove(1);
    EXPECT_CARET(1, 4, false);
    lineMove(1);
    EXPECT_CARET(1, 4, false);
}

TEST_F(FTCaretMovementTest, ALineMoveCrossesOneParagraphAtMost)
{
    setColumns(6, "aaaa bbbb cccc\raaaa bbbb");
    ASSERT_EQ(doc->getParagraph(0)->getLineCount(), 3);
    place(1, 6, false);
    doc->moveInsertionPointByLine(-3, column(), 1.0);
    EXPECT_EQ(caret().paragraph, 0);
    int line = 0, inLine = 0;
    // The bias has to go in as well, since an offset at a soft break lies on two lines.
    doc->getParagraph(0)->findLine(0, caret().offset, caret().bias, line, inLine);
    EXPECT_EQ(line, 2) << "the previous paragraph's last line, not three lines up";
}

TEST_F(FTCaretMovementTest, AtColumnZeroTheCaretShowsAtTheLineStart)
{
    setColumns(6, "aaaa bbbb\r\rcc");
    place(0, 0, true);
    doc->moveInsertionPointByLine(1, 0, 1.0);
    EXPECT_CARET(0, 5, true) << "the start of line 1, a soft break";
    doc->moveInsertionPointByLine(1, 0, 1.0);
    EXPECT_CARET(1, 0, true) << "an empty paragraph: its offset 0";
}

TEST_F(FTCaretMovementTest, LineStartAndLineEndFollowTheBias)
{
    setColumns(5, "aaaa bbbb cccc");
    ASSERT_EQ(doc->getParagraph(0)->getLineCount(), 3);
    place(0, 5, true);
    doc->moveInsertionPointToLineEnd(true);
    EXPECT_CARET(0, 10, false) << "the end of line 1, after its blank";
    place(0, 5, false);
    doc->moveInsertionPointToLineEnd(true);
    EXPECT_CARET(0, 5, false) << "shown at the end of line 0 it stays";
    place(0, 7, false);
    doc->moveInsertionPointToLineStart(true);
    EXPECT_CARET(0, 5, true);
    doc->moveInsertionPointToLineStart(true);
    EXPECT_CARET(0, 5, true);
    place(0, 12, false);
    doc->moveInsertionPointToLineEnd(true);
    EXPECT_CARET(0, 14, false) << "the last line ends at the paragraph's end";
}

TEST_F(FTCaretMovementTest, TheDocumentsEnds)
{
    setText("ab\rcde");
    doc->moveInsertionPointToEnd(true);
    EXPECT_CARET(1, 3, false);
    doc->moveInsertionPointToBeginning(true);
    EXPECT_CARET(0, 0, true);
}

TEST_F(FTCaretMovementTest, CharactersInFrontOfAPosition)
{
    setText("abc\rde");
    // Only characters count here, not paragraph ends: (1, 1) is 3 + 1 = 4. An offset of 9 is cut
    // to the paragraph's length, giving 5. Paragraph 2, one past the last, gives all 5 characters,
    // while 7 is taken as the last paragraph: 3 + 1 = 4. Negative values give 0.
    const std::vector<std::tuple<int, int, int>> cases = {{1, 1, 4}, {1, 9, 5}, {2, 0, 5}, {7, 1, 4}, {-1, 3, 0}, {0, -4, 0}};
    for (auto [paragraph, offset, expected] : cases)
        EXPECT_EQ(doc->insertionPointToOffset(paragraph, offset), expected) << paragraph << ", " << offset;
}

TEST_F(FTCaretMovementTest, ResettingTheCaretAtTheStartReportsNothing)
{
    setText("ab");
    doc->moveInsertionPointToBeginning(true);
    host.caretEvents = 0;
    doc->resetInsertionCaret();
    EXPECT_EQ(host.caretEvents, 0);
    EXPECT_CARET(0, 0, true);
}

TEST_F(FTCaretMovementTest, TheOffsetNearestAColumnOnALine)
{
    setColumns(6, "aaaa bbbb");
    FTParagraph& p = *doc->getParagraph(0);
    EXPECT_EQ(doc->findLineOffset(p, 12, 0, 1.0), 2);
    EXPECT_EQ(doc->findLineOffset(p, 14, 0, 1.0), 2) << "nearest boundary";
    EXPECT_EQ(doc->findLineOffset(p, 16, 0, 1.0), 3);
    EXPECT_EQ(doc->findLineOffset(p, 6, 1, 1.0), 6);
    EXPECT_EQ(doc->findLineOffset(p, 500, 1, 1.0), 10) << "right of the last line: length + 1";
    // A line above the first gives 0, and one below the last gives length + 1, as a point right of
    // the last line does.
    EXPECT_EQ(doc->findLineOffset(p, 10, -1, 1.0), 0);
    EXPECT_EQ(doc->findLineOffset(p, 10, 2, 1.0), 10);
}

TEST_F(FTCaretMovementTest, ACenteredParagraphKeepsTheColumnWhereTheTextIs)
{
    setColumns(20, "aaaaaaaaaaaaaaaaaaa\rbbbbbbbb");
    doc->getParagraph(1)->setAlignment(2);
    // The alignment is set on the paragraph itself, so the layout is computed again before the
    // caret takes its column from it. Eight characters in 20 columns leave 12, half of them in
    // front: 6 + 4 = column 10.
    doc->compose();
    place(1, 4, false); // centred: drawn from column 6
    lineMove(-1);
    EXPECT_CARET(0, 10, false) << "the character above, not four from the line's start";
}

TEST_F(FTCaretMovementTest, LineBoundaries)
{
    setColumns(6, "aaaa bbbb");
    // The start of the paragraph counts as a boundary although no line comes before it.
    EXPECT_TRUE(doc->isOffsetBetweenLines(at(0, 0)));
    EXPECT_TRUE(doc->isOffsetBetweenLines(at(0, 5)));
    EXPECT_FALSE(doc->isOffsetBetweenLines(at(0, 3)));
    EXPECT_FALSE(doc->isOffsetBetweenLines(at(0, 9))) << "the paragraph's end opens no line";
}

TEST_F(FTCaretMovementTest, TheLinesASelectionCovers)
{
    setColumns(6, "aaaa bbbb cccc\rdddd eeee");
    // Values no line can have, so an output left unset would show in the comparison.
    int sp = -1, sl = -1, ep = -1, el = -1;
    place(0, 7, false);
    doc->findSelectionLines(sp, sl, ep, el);
    EXPECT_EQ(std::vector<int>({sp, sl, ep, el}), std::vector<int>({0, 1, 0, 1})) << "the caret's line twice";
    doc->selectSegment(0, 6, 1, 2);
    doc->findSelectionLines(sp, sl, ep, el);
    EXPECT_EQ(std::vector<int>({sp, sl, ep, el}), std::vector<int>({0, 1, 1, 0}));
    doc->selectSegment(0, 2, 1, 0);
    doc->findSelectionLines(sp, sl, ep, el);
    EXPECT_EQ(std::vector<int>({sp, sl, ep, el}), std::vector<int>({0, 0, 0, 2}))
        << "an end at a paragraph's start: the previous paragraph's last line";
}

} // namespace
