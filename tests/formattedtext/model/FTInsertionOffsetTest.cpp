/*
 * Checks the arithmetic of text positions, each made of a paragraph, an offset in it and a bias
 * that tells which side the position leans to. The fixture sets up three short paragraphs, and the
 * tests move, subtract, compare and clamp positions against their lengths. Moving counts a
 * paragraph break as one step while subtracting does not, so the two are not inverse to each
 * other. The tests on range ends and on lines replace the text with their own before they build
 * any position.
 */
#include "FTTestSupport.h"

// Paragraph lengths 3, 2 and 4.
class FTInsertionOffsetTest : public FTModelTest
{
protected:
    void SetUp() override
    {
        FTModelTest::SetUp();
        setText(QStringLiteral("abc\rde\rfghi"));
    }
};

TEST_F(FTInsertionOffsetTest, MovingByCharactersCountsParagraphEnds)
{
    struct Case { int p, o, n, rp, ro; bool bias; };
    // From (0, 2), five steps pass (0, 3), (1, 0), (1, 1) and (1, 2) and end at (2, 0): crossing a
    // break costs one step. Moves of 50 stop at the document's ends. The bias is true exactly
    // where the result is at offset 0.
    const Case cases[] = {
        {0, 1, 1, 0, 2, false}, {0, 3, 1, 1, 0, true}, {0, 2, 5, 2, 0, true}, {0, 0, 50, 2, 4, false},
        {1, 0, -1, 0, 3, false}, {2, 1, -5, 0, 3, false}, {1, 1, -50, 0, 0, true},
    };
    for (const auto& c : cases) {
        FTInsertionOffset result = at(c.p, c.o) + c.n;
        EXPECT_EQ(result.paragraph, c.rp) << c.p << "," << c.o << " + " << c.n;
        EXPECT_EQ(result.offset, c.ro) << c.p << "," << c.o << " + " << c.n;
        EXPECT_EQ(result.bias, c.bias) << c.p << "," << c.o << " + " << c.n;
    }
}

TEST_F(FTInsertionOffsetTest, DistanceAndComparison)
{
    // Two characters remain in the first paragraph, two are in the second and one in the third;
    // the breaks add nothing. So an end and the next start are 0 apart, although compare still
    // puts the end first.
    EXPECT_EQ(at(2, 1) - at(0, 1), 2 + 2 + 1);
    EXPECT_EQ(at(0, 1) - at(2, 1), -(2 + 2 + 1));
    EXPECT_EQ(at(0, 3) - at(1, 0), 0);
    EXPECT_EQ(at(1, 1).compare(at(1, 1)), 0);
    EXPECT_LT(at(0, 3).compare(at(1, 0)), 0);
    EXPECT_GT(at(2, 0).compare(at(1, 2)), 0);
    FTInsertionOffset unset = at(0, 0);
    unset.clear();
    EXPECT_FALSE(unset == unset);
}

TEST_F(FTInsertionOffsetTest, SetClampsToTheDocument)
{
    FTInsertionOffset o(doc);
    // A paragraph past the last one gives the document's end, and the requested offset 1 is
    // dropped.
    o.set(9, 1);
    EXPECT_EQ(o.paragraph, 2);
    EXPECT_EQ(o.offset, 4);
    o.set(1, 9);
    EXPECT_EQ(o.offset, 3); // length + 1 is kept as the end of a selection
    o.set(0, 0);
    EXPECT_TRUE(o.bias);
    EXPECT_TRUE(o.isBeginning());
    o.moveToEnd();
    EXPECT_TRUE(o.isEnd());
    o.moveToPreviousParagraph();
    EXPECT_EQ(o.paragraph, 1);
    EXPECT_TRUE(o.isEndOfParagraph());
    EXPECT_EQ(FTInsertionOffset(doc, -4, -2, true).clone().dump(), QStringLiteral("(0, 0, True)"));
}

TEST_F(FTInsertionOffsetTest, RangeEndsLeanInwardAndAnEmptyParagraphsMarkIsOneCharacter)
{
    setText(QStringLiteral("abc\r\rfghi"));
    FTInsertionOffset start = at(1, 0), end = at(1, 0);
    // Both biases start out opposite to the expected ones, so the call itself has to turn them.
    // That turn lets a range whose ends are equal count the empty paragraph's mark.
    start.bias = false;
    end.bias = true;
    FTInsertionOffset::setRelativeEndBias(start, end);
    EXPECT_TRUE(start.bias);
    EXPECT_FALSE(end.bias);
    doc->setSelectionRange(start, end);
    EXPECT_EQ(doc->getSelectionLength(), 1);
    FTInsertionOffset middle = at(0, 1);
    middle.bias = true;
    FTInsertionOffset other = at(2, 2);
    FTInsertionOffset::setRelativeEndBias(middle, other);
    EXPECT_TRUE(middle.bias); // other offsets keep their bias
    EXPECT_FALSE(other.bias);
}

TEST_F(FTInsertionOffsetTest, LineBoundaries)
{
    setText(QStringLiteral("word ").repeated(30).trimmed());
    FTParagraph& p = *doc->getParagraph(0);
    // The offset where the first line ends is also where the second starts; a false bias places it
    // at the end of the first, so atStart comes back false.
    int l0 = p.getLine(0)->getLength();
    bool atStart = false;
    EXPECT_TRUE(FTInsertionOffset(doc, 0, 0, true).isBetweenLines(&atStart));
    EXPECT_TRUE(atStart);
    EXPECT_TRUE(FTInsertionOffset(doc, 0, l0, false).isBetweenLines(&atStart));
    EXPECT_FALSE(atStart);
    EXPECT_FALSE(FTInsertionOffset(doc, 0, 3, false).isBetweenLines());
}
