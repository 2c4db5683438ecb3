// Word boundaries from the caret, the word around a position, two
// positions in one word, and the whole stretch of a link.
#include "FTSelectionSupport.h"

#include "formattedtext/model/FTPicture.h"

#include <QImage>

namespace {

// Both helpers work through the caret and so move it. A test that depends on the caret's position
// has to place it again after using them.
class FTWordBoundaryTest : public FTSelectionTest
{
protected:
    // The boundary from a caret, as (paragraph, offset).
    std::pair<int, int> boundary(int paragraph, int offset, bool forward, bool skipTrailing)
    {
        // The scan takes no position of its own but starts at the insertion point, so the caret
        // must be placed before each call.
        place(paragraph, offset, false);
        FTInsertionOffset b = doc->findWordBoundaryAtInsertion(forward, skipTrailing);
        return {b.paragraph, b.offset};
    }
    void insertPictureAt(int paragraph, int offset)
    {
        place(paragraph, offset, false);
        QImage image(10, 10, QImage::Format_ARGB32);
        image.fill(Qt::blue);
        doc->insertPicture(image);
        doc->compose();
    }
};

using P = std::pair<int, int>;

TEST_F(FTWordBoundaryTest, TheDirectionScan)
{
    // Four paragraphs: "hello world" with offsets 0 to 11, "  two" with 0 to 5, an empty one, and
    // "end" with 0 to 3. The expected pairs below count in these.
    setText("hello world\r  two\r\rend");
    struct Case
    {
        int paragraph, offset;
        bool forward, skip;
        P expected;
        const char* what;
    };
    // The last flag decides whether the blanks next to the word are passed too. From offset 2
    // forward the scan ends at 5 without it and at 6 with it; from 8 backward it ends at 6 without
    // it and at 5 with it. At either end of the document the caret's own position comes back.
    const std::vector<Case> cases = {
        {0, 2, true, false, {0, 5}, "the end of the word"},
        {0, 5, true, false, {0, 11}, "passes the blank, then the next word"},
        {0, 2, true, true, {0, 6}, "the start of the next word"},
        {0, 8, false, false, {0, 6}, "the start of the word"},
        {0, 8, false, true, {0, 5}, "the end of the word before"},
        {0, 11, true, false, {1, 5}, "over the paragraph end and the blanks"},
        {1, 5, true, false, {2, 0}, "an empty paragraph stops the scan"},
        {1, 1, false, false, {0, 6}, "back over the blanks and the paragraph end"},
        {3, 3, true, false, {3, 3}, "the end of the document holds"},
        {0, 0, false, false, {0, 0}, "the start of the document holds"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(boundary(c.paragraph, c.offset, c.forward, c.skip), c.expected) << c.what;
}

TEST_F(FTWordBoundaryTest, LeadingBlanksOfTheFirstParagraphLeadBackToTheStart)
{
    setText("   word");
    // Offset 2 lies among the blanks and 3 just before the word. With no earlier paragraph to go
    // on to, both scans end at 0.
    EXPECT_EQ(boundary(0, 2, false, false), P(0, 0));
    EXPECT_EQ(boundary(0, 3, false, false), P(0, 0));
}

TEST_F(FTWordBoundaryTest, ApostrophesJoinHyphensSplitAndPicturesBelongToTheWord)
{
    // The offsets: "don't" is 0 to 5, "re" 6 to 8, the hyphen 8 to 9, "do" 9 to 11, and the last
    // word 12 to 18.
    setText(QStringLiteral("don't re-do 123\u00e9t\u00e9"));
    EXPECT_EQ(boundary(0, 0, true, false), P(0, 5));
    EXPECT_EQ(boundary(0, 6, true, false), P(0, 8)) << "the hyphen ends a word";
    EXPECT_EQ(boundary(0, 12, true, false), P(0, 18)) << "digits and letters above 127";
    setText("abcd");
    // The picture counts as one character, so "abcd" grows to length 5 and the scan from 0 ends
    // there, not at 2.
    insertPictureAt(0, 2);
    EXPECT_EQ(boundary(0, 0, true, false), P(0, 5)) << "the picture is passed as part of the word";
}

TEST_F(FTWordBoundaryTest, TheWordAroundAPosition)
{
    setText("hello world");
    struct Case
    {
        int offset;
        bool found;
        int start, end;
    };
    // A word is found only from strictly inside it. The edges 0, 5, 6 and 11 find nothing,
    // although each touches a word, while 2 gives 0 to 5 and 8 gives 6 to 11.
    const std::vector<Case> cases = {{2, true, 0, 5}, {0, false, 0, 0}, {11, false, 0, 0}, {5, false, 0, 0},
                                     {6, false, 0, 0}, {8, true, 6, 11}};
    for (const Case& c : cases) {
        FTInsertionOffset start, end;
        EXPECT_EQ(doc->findWordBoundaryAtOffset(at(0, c.offset), start, end), c.found) << c.offset;
        if (c.found) {
            EXPECT_EQ(start.offset, c.start);
            EXPECT_EQ(end.offset, c.end);
            EXPECT_EQ(end.paragraph, 0);
        }
    }
    // The overload without a position uses the caret and gives the same answer as the call with an
    // offset.
    place(0, 3, false);
    FTInsertionOffset start, end;
    EXPECT_TRUE(doc->findWordBoundaryAtInsertion(start, end));
    EXPECT_EQ(start.offset, 0);
    EXPECT_EQ(end.offset, 5);
}

TEST_F(FTWordBoundaryTest, APictureSplitsTheWordAroundAPosition)
{
    setText("abcd");
    insertPictureAt(0, 2);
    FTInsertionOffset start, end;
    // Unlike the scan by direction, which passes a picture as part of the word, this search stops
    // at it: the word around offset 1 is "ab", ending at 2. Offsets 1 and 4 thus lie in different
    // words.
    EXPECT_TRUE(doc->findWordBoundaryAtOffset(at(0, 1), start, end));
    EXPECT_EQ(end.offset, 2);
    EXPECT_FALSE(doc->inSameWord(at(0, 1), at(0, 4)));
}

TEST_F(FTWordBoundaryTest, PositionsInOneWord)
{
    setText("one two\rthree");
    // Here the edges do count as part of the word, unlike in the search around a position: 0 and 3
    // both belong to "one", and a position is in one word with itself.
    EXPECT_TRUE(doc->inSameWord(at(0, 3), at(0, 3)));
    EXPECT_TRUE(doc->inSameWord(at(0, 0), at(0, 3))) << "the two edges of a word";
    EXPECT_FALSE(doc->inSameWord(at(0, 2), at(0, 5))) << "a blank between";
    EXPECT_FALSE(doc->inSameWord(at(0, 3), at(1, 0)));
    // A default-constructed offset names no place in the text, and the answer is false even though
    // the other position is valid.
    FTInsertionOffset unset;
    EXPECT_FALSE(doc->inSameWord(unset, at(0, 1)));
}

TEST_F(FTWordBoundaryTest, ALinkIsFoundWholeAcrossStylesTabsAndParagraphs)
{
    // The link covers "link", the tab and "more" (3 to 12) in the first paragraph and "still" (0
    // to 5) in the second. The lines below break it up in four ways: by paragraph, by letter case,
    // by bold and by a tab without a link.
    setText("xx link\tmore\rstill done");
    const QString url = QStringLiteral("https://example.org");
    doc->ChangeHyperLink(at(0, 3), at(0, 12), url, false);
    doc->ChangeHyperLink(at(1, 0), at(1, 5), url.toUpper(), false);
    doc->changeBoldStyle(at(0, 5), at(0, 7), true);
    // The tab lies between offsets 7 and 8. With its link cleared, the search has to pass an item
    // without a link to reach "more"; stopping there would end the link at 7.
    doc->getParagraph(0)->getItem(doc->getParagraph(0)->findItem(8, false))->ChangeHyperLink(QString(), false); // the tab
    place(0, 4, false);
    FTInsertionOffset start, end;
    ASSERT_TRUE(doc->findHyperLinkBoundaryAtOffset(caret(), start, end));
    EXPECT_EQ(std::make_pair(start.paragraph, start.offset), P(0, 3));
    EXPECT_EQ(std::make_pair(end.paragraph, end.offset), P(1, 5)) << "the same link in other letter case";
}

TEST_F(FTWordBoundaryTest, TheLinkOfTheNextParagraphFromAParagraphsEnd)
{
    setText("plain\rlinked");
    doc->ChangeHyperLink(at(1, 0), at(1, 6), QStringLiteral("u"), false);
    // Offset 5 is the end of "plain", which has no link itself, so the search has to look over the
    // paragraph end to find the one starting at (1, 0).
    place(0, 5, false);
    FTInsertionOffset start, end;
    ASSERT_TRUE(doc->findHyperLinkBoundaryAtOffset(caret(), start, end));
    EXPECT_EQ(std::make_pair(start.paragraph, start.offset), P(1, 0));
    EXPECT_EQ(std::make_pair(end.paragraph, end.offset), P(1, 6));
}

TEST_F(FTWordBoundaryTest, NoLinkNearTheCaretLeavesTheEndsAlone)
{
    setText("plain text");
    place(0, 4, false);
    // Both ends are given values beforehand, so the checks after the call show that a search that
    // finds nothing writes to neither.
    FTInsertionOffset start = at(0, 1), end = at(0, 2);
    EXPECT_FALSE(doc->findHyperLinkBoundaryAtOffset(caret(), start, end));
    EXPECT_EQ(start.offset, 1);
    EXPECT_EQ(end.offset, 2);
}

} // namespace
