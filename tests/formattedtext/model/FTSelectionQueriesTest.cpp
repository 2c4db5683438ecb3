// What the formatting bar and the style toggles learn of the selection, or
// of the caret and the pending style without one.
#include "FTSelectionSupport.h"

#include "formattedtext/model/FTPicture.h"

#include <QImage>

namespace {

// The helpers build paragraph 0 from separately styled pieces and leave it selected from end to
// end, so a test can query straight away. Tests of the caret drop that selection or never make
// one.
class FTSelectionQueriesTest : public FTSelectionTest
{
protected:
    // Paragraph 0 holding one run per text, each styled by the function.
    void runs(const QStringList& texts, const std::function<void(int, FTInsertionOffset, FTInsertionOffset)>& style)
    {
        // The whole text goes in first and is styled by offsets afterwards. Since setText replaces
        // the content, a test may call this again for each of its cases.
        setText(texts.join(QString()));
        int from = 0;
        for (int i = 0; i < texts.size(); ++i) {
            // The end offset is exclusive: "ab" and "cd" get 0 to 2 and 2 to 4. QString sizes
            // serve as positions here because the texts hold plain one-unit characters.
            const int to = from + int(texts[i].size());
            style(i, at(0, from), at(0, to));
            from = to;
        }
        doc->deselectAll();
        doc->selectSegment(0, 0, 0, from);
    }
    void sizes(const std::vector<int>& points)
    {
        QStringList texts;
        for (size_t i = 0; i < points.size(); ++i)
            texts << QStringLiteral("ab");
        runs(texts, [&](int i, FTInsertionOffset s, FTInsertionOffset e) { doc->changeSize(points[size_t(i)], s, e); });
    }
};

TEST_F(FTSelectionQueriesTest, AnyOrAllOverTheRuns)
{
    // Only "ab" is bold. The argument true asks whether any run has the style, false whether all
    // of them have it.
    runs({"ab", "cd"}, [&](int i, FTInsertionOffset s, FTInsertionOffset e) { doc->changeBoldStyle(s, e, i == 0); });
    EXPECT_TRUE(doc->selectionBold(true));
    EXPECT_FALSE(doc->selectionBold(false));
    // The selection made by runs is still in force after the restyling, so the next query sees
    // "cd" bold as well.
    doc->changeBoldStyle(at(0, 0), at(0, 4), true);
    EXPECT_TRUE(doc->selectionBold(false));
    EXPECT_FALSE(doc->selectionItalic(true));
}

TEST_F(FTSelectionQueriesTest, ATabCountsForUnderlineButNotForBold)
{
    setText("ab\tcd");
    doc->changeUnderlineStyle(at(0, 0), at(0, 2), true);
    doc->changeUnderlineStyle(at(0, 3), at(0, 5), true);
    doc->changeBoldStyle(at(0, 0), at(0, 5), true);
    // The tab is item 1, between "ab" and "cd". The two underline ranges leave offset 2 out, and
    // clearing the flag on the item itself keeps the result independent of the look the tab got
    // when typed.
    doc->getParagraph(0)->getItem(1)->changeLook([&](FTLook& l) { l.underline = false; });
    doc->selectSegment(0, 0, 0, 5);
    EXPECT_FALSE(doc->selectionUnderline(false)) << "the tab is an item";
    EXPECT_TRUE(doc->selectionBold(false)) << "bold looks at style runs only";
}

TEST_F(FTSelectionQueriesTest, TheCandidateRuleForSizes)
{
    struct Case
    {
        std::vector<int> sizes;
        int candidate;
        int expected;
    };
    // 0 stands for mixed sizes. With two sizes, whichever one is passed as candidate is returned,
    // but with three even a size that is present gives 0. The candidate -1 matches no run, so {12,
    // 12} yields 12 by agreement alone.
    const std::vector<Case> cases = {
        {{12, 14}, -1, 0}, {{12, 14}, 14, 14}, {{12, 14}, 12, 12}, {{12, 14, 16}, 16, 0}, {{12, 12}, -1, 12}};
    for (const Case& c : cases) {
        sizes(c.sizes);
        EXPECT_EQ(doc->selectionFontSize(c.candidate), c.expected) << c.candidate;
    }
}

TEST_F(FTSelectionQueriesTest, AZeroOpacityNeverBecomesTheCommonValue)
{
    // The order of the runs matters: 0 then 50 answers 50, as if the first run had no say, while
    // 50 then 0 answers 0.
    const std::vector<std::tuple<double, double, int>> cases = {{0, 50, 50}, {50, 0, 0}, {50, 50, 50}};
    for (auto [first, second, expected] : cases) {
        // The init captures copy the values into real variables, because before C++20 a lambda may
        // not capture structured bindings.
        runs({"ab", "cd"}, [&, first = first, second = second](int i, FTInsertionOffset s, FTInsertionOffset e) {
            doc->changeOpacity(i == 0 ? first : second, s, e);
        });
        EXPECT_EQ(doc->selectionOpacity(-1), expected) << first << " then " << second;
    }
}

TEST_F(FTSelectionQueriesTest, FontNamesCompareWithoutCase)
{
    runs({"ab", "cd"}, [&](int i, FTInsertionOffset s, FTInsertionOffset e) {
        doc->changeFont(i == 0 ? QStringLiteral("Courier") : QStringLiteral("COURIER"), s, e);
    });
    // The two spellings count as one font, and the answer is spelled as in the first run.
    EXPECT_EQ(doc->selectionFontName(QString()), "Courier");
}

TEST_F(FTSelectionQueriesTest, ColoursAreUniformOrTheFirstRuns)
{
    const Color red = Color::RGB(0xFF, 0, 0), blue = Color::RGB(0, 0, 0xFF);
    runs({"ab", "cd", "ef"}, [&](int i, FTInsertionOffset s, FTInsertionOffset e) {
        doc->changeTextColor(s, e, i < 2 ? red : blue);
    });
    // The flag starts as the opposite of the expected result, so a query that failed to write it
    // would be noticed.
    bool uniform = true;
    EXPECT_EQ(doc->selectionFontColor(uniform), red);
    EXPECT_FALSE(uniform);
    doc->changeTextColor(at(0, 0), at(0, 6), blue);
    EXPECT_EQ(doc->selectionFontColor(uniform), blue);
    EXPECT_TRUE(uniform);
    doc->deselectAll();
    // Offset 3 lies inside "cd". The host holds no pending style here, so the run itself answers,
    // and a single run is uniform by nature.
    place(0, 3, false);
    EXPECT_EQ(doc->selectionFontColor(uniform), blue) << "the run at the caret";
    EXPECT_TRUE(uniform);
}

TEST_F(FTSelectionQueriesTest, ParagraphQueriesSeeEveryTouchedParagraphItemQueriesOnlyTheSelectedItems)
{
    setText("aa\rbb\rcc");
    doc->changeBoldStyle(at(1, 0), at(1, 2), true);
    doc->getParagraph(2)->setAlignment(3);
    // The selection starts behind the last character of "aa" and ends before the first of "cc". It
    // touches three paragraphs but holds characters of "bb" only, which separates the two kinds of
    // query.
    doc->selectSegment(0, 2, 2, 0);
    EXPECT_TRUE(doc->selectionBold(false)) << "only the middle paragraph's run is visited";
    EXPECT_EQ(doc->selectionAlignment(-1), 0) << "the third paragraph counts: mixed";
    EXPECT_EQ(doc->selectionLineSpacing(-1.0), 1.0);
}

TEST_F(FTSelectionQueriesTest, APictureAloneHasNoStyleRun)
{
    setText("ab");
    place(0, 1, false);
    QImage image(20, 20, QImage::Format_ARGB32);
    image.fill(Qt::red);
    // The picture goes in at the caret between "a" and "b" and becomes item 1, filling offsets 1
    // to 2, which is just what is selected below.
    doc->insertPicture(image);
    doc->compose();
    doc->getParagraph(0)->getItem(1)->changeLook([&](FTLook& l) { l.underline = true; });
    doc->selectSegment(0, 1, 0, 2);
    // With no style run to visit, "all are bold" holds and "any is bold" does not. The name, size
    // and colour queries fall back to empty, 0 and uniform black.
    EXPECT_TRUE(doc->selectionBold(false));
    EXPECT_FALSE(doc->selectionBold(true));
    EXPECT_EQ(doc->selectionFontName(QString()), "");
    EXPECT_EQ(doc->selectionFontSize(-1), 0);
    bool uniform = false;
    EXPECT_EQ(doc->selectionFontColor(uniform), Color::RGB(0, 0, 0));
    EXPECT_TRUE(uniform);
    EXPECT_TRUE(doc->selectionUnderline(false)) << "the picture's own underline";
    Color c[4];
    bool u[4];
    EXPECT_FALSE(doc->selectionHyperLinkColor(c[0], c[1], c[2], c[3], u[0], u[1], u[2], u[3]));
}

TEST_F(FTSelectionQueriesTest, TheFirstRunDecidesTheLinkTheFirstLinkedRunItsColours)
{
    // The plain run comes first and gets no address but a set new-window flag, the linked run an
    // address and a cleared flag. The flag that comes back therefore shows which run was read.
    runs({"ab", "cd"}, [&](int i, FTInsertionOffset s, FTInsertionOffset e) {
        if (i == 1)
            doc->ChangeHyperLink(s, e, QStringLiteral("https://example.org"), false);
        else
            doc->getParagraph(0)->getItem(0)->ChangeHyperLink(QString(), true);
    });
    bool newWindow = false;
    EXPECT_EQ(doc->selectionHyperLink(newWindow), "");
    EXPECT_TRUE(newWindow) << "the plain run's flag";
    const Color green = Color::RGB(0, 0x80, 0);
    // Only the linked run, offsets 2 to 4, gets these colours. The query has to pass over "ab" to
    // find them, unlike the address query above, which stops at the first run.
    doc->ChangeHyperLinkColor(at(0, 2), at(0, 4), green, green, green, green, false, true, true, true);
    doc->selectSegment(0, 0, 0, 4);
    Color c[4];
    // The first two flags start opposite to what is expected, so both must be written by the
    // query.
    bool u[4] = {true, false, false, false};
    ASSERT_TRUE(doc->selectionHyperLinkColor(c[0], c[1], c[2], c[3], u[0], u[1], u[2], u[3]));
    EXPECT_EQ(c[0], green);
    EXPECT_FALSE(u[0]);
    EXPECT_TRUE(u[1]);
}

TEST_F(FTSelectionQueriesTest, ShadowSettingsComeFromTheItemWhereTheWalkStopped)
{
    runs({"ab", "cd"}, [&](int i, FTInsertionOffset s, FTInsertionOffset e) {
        // The third argument is the one read back as offset: 2.0 for the first run, whose shadow
        // is off, and 3.0 for the second, whose shadow is on.
        doc->ChangeShadow(i == 1, Color::RGB(0, 0, i * 100), 2.0 + i, 3.0, 50, 45, s, e);
    });
    Color color;
    double blur = 0, offset = 0, angle = 0, opacity = 0;
    // Looking for any shadow, the walk passes the first run and stops at the second. Looking for
    // all, it stops at the first run already, since that one has none.
    EXPECT_TRUE(doc->selectionShadow(color, blur, offset, angle, opacity, true));
    EXPECT_EQ(offset, 3.0) << "the second run";
    EXPECT_FALSE(doc->selectionShadow(color, blur, offset, angle, opacity, false));
    EXPECT_EQ(offset, 2.0) << "the first run";
}

TEST_F(FTSelectionQueriesTest, WithoutASelectionThePendingStyleDecides)
{
    setText("abcd");
    doc->changeBoldStyle(at(0, 0), at(0, 4), true);
    place(0, 2, false);
    EXPECT_TRUE(doc->selectionBold(false));
    // From here the host returns a pending style, which takes the place of the run at the caret.
    // What it leaves unset reads as false, even though "abcd" is bold.
    host.pending = std::make_shared<FTCharacterStyle>(&host, QString());
    host.pending->italic.set(true);
    EXPECT_FALSE(doc->selectionBold(false)) << "the pending style leaves bold undefined";
    EXPECT_TRUE(doc->selectionItalic(false));
    host.pending->scriptLevel.set(-1);
    EXPECT_TRUE(doc->selectionSubscript(false));
    EXPECT_FALSE(doc->selectionSuperscript(false));
}

TEST_F(FTSelectionQueriesTest, AnUnsetCaretHasNoParagraph)
{
    setText("ab");
    // After the reset the queries have no paragraph to read and give fixed answers: alignment 0,
    // spacing 1.0 and a white background that is not reported as uniform.
    doc->getInsertionPoint().reset();
    EXPECT_EQ(doc->selectionAlignment(-1), 0);
    EXPECT_EQ(doc->selectionLineSpacing(-1.0), 1.0);
    bool uniform = true;
    EXPECT_EQ(doc->selectionBackgroundColor(uniform), Color::RGB(0xFF, 0xFF, 0xFF));
    EXPECT_FALSE(uniform);
}

} // namespace
