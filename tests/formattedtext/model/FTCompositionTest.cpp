#include "FTTestSupport.h"

#include "formattedtext/model/FTPicture.h"
#include "formattedtext/model/FTTab.h"

#include <QImage>
#include <QRandomGenerator>

#include <numeric>

// The text area is 6.5 inches: 468 units, 78 characters of a 12-point run.
class FTCompositionTest : public FTModelTest
{
protected:
    FTParagraph& composed(const QString& text, int alignment = 1)
    {
        setText(text);
        FTParagraph& p = *doc->getParagraph(0);
        p.setAlignment(alignment);
        doc->compose();
        return p;
    }

    static QStringList lineTexts(FTParagraph& p)
    {
        QStringList out;
        for (int i = 0; i < p.getLineCount(); ++i)
            out << p.getLine(i)->getText();
        return out;
    }
};

TEST_F(FTCompositionTest, AnEmptyParagraphHasOneLineWithItsRunsHeight)
{
    FTParagraph& p = composed(QString());
    ASSERT_EQ(p.getLineCount(), 1);
    EXPECT_EQ(p.getLine(0)->getLineType(), 4);
    EXPECT_EQ(p.getLine(0)->getLength(), 0);
    EXPECT_EQ(p.getLine(0)->getHeight(1.0), 15);
    EXPECT_DOUBLE_EQ(p.getHeight(true), 15 + 0.15 * 72);
    expectTiled(p);
}

TEST_F(FTCompositionTest, LineTypesFollowTheLineCount)
{
    struct Case { int words; std::vector<int> types; };
    const Case cases[] = {{3, {4}}, {20, {1, 3}}, {40, {1, 2, 3}}};
    for (const auto& c : cases) {
        FTParagraph& p = composed(QStringLiteral("word ").repeated(c.words).trimmed());
        std::vector<int> types;
        for (int i = 0; i < p.getLineCount(); ++i)
            types.push_back(p.getLine(i)->getLineType());
        EXPECT_EQ(types, c.types) << c.words;
        expectTiled(p);
    }
}

TEST_F(FTCompositionTest, BlanksAtABreakHangByAlignment)
{
    // 76 letters, three blanks, then a word: the break falls in the blanks.
    const QString text = QString(76, QLatin1Char('a')) + QStringLiteral("   next");
    FTParagraph& left = composed(text, 1);
    EXPECT_EQ(lineTexts(left), (QStringList{QString(76, QLatin1Char('a')) + QStringLiteral("   "), QStringLiteral("next")}));
    FTParagraph& right = composed(text, 3);
    EXPECT_EQ(lineTexts(right), (QStringList{QString(76, QLatin1Char('a')), QStringLiteral("   next")}));
    FTParagraph& centre = composed(text, 2);
    EXPECT_EQ(lineTexts(centre).first(), QString(76, QLatin1Char('a')) + QStringLiteral("   "));
    expectTiled(centre);
}

TEST_F(FTCompositionTest, AWordLongerThanALineIsBrokenInside)
{
    FTParagraph& p = composed(QString(200, QLatin1Char('x')));
    ASSERT_EQ(p.getLineCount(), 3);
    EXPECT_EQ(p.getLine(0)->getLength(), 78);
    EXPECT_EQ(p.getLine(2)->getLength(), 200 - 156);
    expectTiled(p);
}

TEST_F(FTCompositionTest, FirstIndentNarrowsTheFirstLineOnly)
{
    setText(QStringLiteral("word ").repeated(40).trimmed());
    FTParagraph& p = *doc->getParagraph(0);
    p.setFirstIndent(1.0); // 72 units: 12 characters fewer on line 0
    doc->compose();
    EXPECT_LE(p.getLine(0)->getLength(), 66);
    EXPECT_GT(p.getLine(1)->getLength(), 66);
    expectTiled(p);
}

TEST_F(FTCompositionTest, IndentsThatLeaveNoRoomLayTheParagraphOutAsOneLine)
{
    setText(QStringLiteral("some words that must not be lost"));
    FTParagraph& p = *doc->getParagraph(0);
    p.setLeftMargin(4.0);
    p.setRightMargin(3.0);
    doc->compose();
    ASSERT_EQ(p.getLineCount(), 1);
    EXPECT_EQ(p.getLine(0)->getLength(), p.getLength());
    EXPECT_EQ(p.getLine(0)->getLineType(), 4);
    EXPECT_GT(p.getHeight(true), 0);
    EXPECT_FALSE(p.isDirty());
    EXPECT_EQ(p.getComposeLinesHint(), -1);
}

TEST_F(FTCompositionTest, APictureWiderThanTheRestOfALineStartsTheNext)
{
    setText(QStringLiteral("text before "));
    QImage image(300, 40, QImage::Format_ARGB32);
    image.fill(Qt::blue);
    doc->setInsertionPoint(0, doc->getParagraph(0)->getLength(), false);
    doc->insertPicture(image);
    doc->insertPicture(image);
    doc->compose();
    FTParagraph& p = *doc->getParagraph(0);
    ASSERT_EQ(p.getLineCount(), 2);
    EXPECT_EQ(p.getLine(1)->getLength(), 1);
    // A picture line takes the picture's height plus its descent.
    EXPECT_GT(p.getLine(1)->getHeight(1.0), 40);
    expectTiled(p);
}

TEST_F(FTCompositionTest, TabsReachTheirStops)
{
    setText(QStringLiteral("ab\tc"));
    FTParagraph& p = *doc->getParagraph(0);
    // "ab" is 12 wide; the first default stop is at 0.5 inch (36).
    EXPECT_EQ(p.getLine(0)->getOffsetWidth(3, 1.0), 36);
    setText(QString(70, QLatin1Char('a')) + QStringLiteral("\tz"));
    FTParagraph& q = *doc->getParagraph(0);
    q.clearTabStops();
    doc->addDefaultTabStops(1, 0); // no default stops: a tab reaches the margin width
    doc->compose();
    EXPECT_EQ(q.getLine(0)->getOffsetWidth(71, 1.0), 468);
}

// Where a tab starts (units from its line's start) and the stop it reaches
// (inches), under the paragraph's own stops and the default series.
TEST_F(FTCompositionTest, ATabReachesTheFirstStopBeyondItsStart)
{
    struct Case
    {
        std::vector<double> own;
        double defaults;
        double x;
        double stop;
    };
    const std::vector<double> many(1000, 100 / 1440.0); // one position a thousand times
    const Case cases[] = {
        {{}, 0.5, 43.2, 1.0},
        {{}, 0.5, 36, 1.0}, // a stop must lie beyond the start
        {{3.0}, 0.5, 72, 3.0},
        {{3.0}, 0.5, 3 * 72, 3.5}, // then the defaults beyond the last own stop
        {{1.0, 2.0}, 0.5, 1.5 * 72, 2.0},
        {{2.0, 1.0, 2.0}, 0.5, 1.5 * 72, 2.0}, // kept in position order
        {many, 0.5, 0, 100 / 1440.0},
        {many, 0.5, 6, 0.5},
        {{}, 0, 100, 6.5}, // no stop beyond: the text width
        {{}, 0.5, 1000 * 72, 6.5},
    };
    for (const Case& c : cases) {
        doc->addDefaultTabStops(1, c.defaults);
        FTParagraph& p = *doc->getParagraph(0);
        p.setTabStops(1, c.own);
        EXPECT_DOUBLE_EQ(p.findTabStop(c.x), c.stop) << c.own.size() << " stops, x " << c.x;
        p.clearTabStops();
        for (double at : c.own)
            p.addTabStop(1, at);
        EXPECT_DOUBLE_EQ(p.findTabStop(c.x), c.stop) << c.own.size() << " stops added, x " << c.x;
    }
}

// Tabs are placed for the line they stand on, also the tab among blanks
// that hang past the margin; and placing them measures each item about
// once however many tabs the paragraph holds, not once for every line
// before it.
TEST_F(FTCompositionTest, TabsArePlacedLineByLineInTimeLinearInTheParagraph)
{
    FTParagraph& hanging = composed(QString(76, QLatin1Char('a')) + QStringLiteral("  \tnext"));
    ASSERT_EQ(hanging.getLineCount(), 2);
    EXPECT_EQ(hanging.getLine(0)->getText(), QString(76, QLatin1Char('a')) + QStringLiteral("  \t"));
    auto& tab = static_cast<FTTab&>(*hanging.getItem(1));
    ASSERT_EQ(tab.kind(), FTObject::Kind::Tab);
    EXPECT_DOUBLE_EQ(tab.getTabPosition(), 7.0); // the first stop beyond 468 units

    for (int words : {200, 1600}) {
        FTParagraph& p = composed(QStringLiteral("word\t").repeated(words) + QStringLiteral("end"));
        ASSERT_GT(p.getLineCount(), words / 20);
        const auto& counts = doc->getLastComposition();
        EXPECT_EQ(counts.composedLines, p.getLineCount());
        EXPECT_LE(counts.measuredItems, 3 * p.getItemCount()) << words << " words";
        expectTiled(p);
        // Each tab reaches the first half inch beyond the word before it.
        for (int i = 0; i < p.getLineCount(); ++i)
            EXPECT_EQ(p.getLine(i)->getWidth(1.0), p.getLine(i)->getLength() / 5 * 36 + (i + 1 == p.getLineCount() ? 18 : 0))
                << words << " words, line " << i;
    }
}

TEST_F(FTCompositionTest, LineHeightsCarrySpacingAndParagraphSpaces)
{
    setText(QStringLiteral("x"));
    FTParagraph& p = *doc->getParagraph(0);
    p.setLineSpacing(1.5);
    p.setBeforeSpace(0.25);
    p.setAfterSpace(0.125);
    doc->compose();
    auto line = p.getLine(0);
    EXPECT_DOUBLE_EQ(line->getHeight(1.0), 22.5);
    EXPECT_DOUBLE_EQ(line->getLineHeight(true, 1.0), 22.5 + 18 + 9);
    EXPECT_DOUBLE_EQ(line->getLineHeight(false, 1.0), 22.5 + 9);
    EXPECT_DOUBLE_EQ(line->getDescent(1.0), 22.5 - 12);
    EXPECT_DOUBLE_EQ(p.getHeight(false, 0, 0, 2.0), (22.5 + 9) * 2);

    // The space before goes with the first line only, the space after
    // with the last; lines between carry neither.
    setText(QStringLiteral("word ").repeated(60).trimmed());
    FTParagraph& q = *doc->getParagraph(0);
    q.setLineSpacing(2);
    q.setBeforeSpace(0.25);
    q.setAfterSpace(0.125);
    doc->compose();
    ASSERT_GE(q.getLineCount(), 3);
    const int last = q.getLineCount() - 1;
    for (int i : {0, 1, last}) {
        auto l = q.getLine(i);
        const double before = i == 0 ? 18 : 0, after = i == last ? 9 : 0;
        EXPECT_DOUBLE_EQ(l->getLineHeight(true, 1.0), 30 + before + after) << "line " << i;
        EXPECT_DOUBLE_EQ(l->getLineHeight(false, 1.0), 30 + after) << "line " << i;
    }
    q.setLineSpacing(1);
    doc->compose();
    EXPECT_DOUBLE_EQ(q.getLine(1)->getLineHeight(true, 1.0), 15);
}

TEST_F(FTCompositionTest, FindLineBiasOnASoftBreak)
{
    FTParagraph& p = composed(QStringLiteral("word ").repeated(20).trimmed());
    int l0 = p.getLine(0)->getLength();
    int line = 0, inLine = 0;
    p.findLine(0, l0, false, line, inLine);
    EXPECT_EQ(line, 0);
    EXPECT_EQ(inLine, l0);
    p.findLine(0, l0, true, line, inLine);
    EXPECT_EQ(line, 1);
    EXPECT_EQ(inLine, l0);
    p.findLine(0, l0 + 1, false, line, inLine);
    EXPECT_EQ(line, 1);
    EXPECT_EQ(inLine, 1);
    p.findLine(0, p.getLength(), true, line, inLine);
    EXPECT_EQ(line, p.getLineCount() - 1);
    p.findLine(0, p.getLength() + 10, false, line, inLine);
    EXPECT_EQ(line, p.getLineCount() - 1);
    EXPECT_EQ(inLine, p.getLine(line)->getLength());
}

TEST_F(FTCompositionTest, HitTestingOnALineAndASlice)
{
    FTParagraph& p = composed(QStringLiteral("abcdef"));
    auto line = p.getLine(0);
    EXPECT_EQ(line->findOffset(-5, 1.0), -1);
    EXPECT_EQ(line->findOffset(8, 1.0), 1);
    EXPECT_EQ(line->findOffset(9, 1.0), 2); // halfway belongs to the boundary after
    EXPECT_EQ(line->findOffset(500, 1.0), 7); // past the end of a last line
    // The slice answers offsets inside the paragraph only.
    auto slice = p.getProxyItem(0);
    EXPECT_EQ(slice->findOffset(500, 5, 1.0, true), 6);
    EXPECT_EQ(slice->findOffset(-50, 5, 1.0, true), 0);
    FTInsertionOffset hit = doc->findPageOffset(0, 14, 5);
    EXPECT_EQ(hit.paragraph, 0);
    EXPECT_EQ(hit.offset, 2);
}

// Random typing, deleting and formatting: the lines always tile their
// paragraph, and composing from the hint gives what composing from scratch gives.
TEST_F(FTCompositionTest, PropertyRandomEditsKeepLinesTiledAndHintsExact)
{
    QRandomGenerator random(20261217);
    const QStringList words = {"a", "to", "the", "letter", "  ", "\t", "enormouslylongwordwithoutanybreakatall", " ", "x"};
    int mostLines = 0;
    for (int round = 0; round < 30; ++round) {
        setText(QString());
        FTParagraph* p = doc->getParagraph(0);
        p->setAlignment(1 + int(random.bounded(3)));
        for (int step = 0; step < 60; ++step) {
            p = doc->getParagraph(0);
            int length = p->getLength();
            int choice = int(random.bounded(10));
            if (choice < 7 || length == 0) {
                doc->setInsertionPoint(0, int(random.bounded(length + 1)), false);
                doc->insertString(words.at(int(random.bounded(words.size()))) + QLatin1Char(' '), nullptr);
            } else if (choice < 9) {
                int a = int(random.bounded(length + 1)), b = int(random.bounded(length + 1));
                doc->deleteSegment(at(0, a), at(0, b));
            } else {
                int a = int(random.bounded(length + 1)), b = int(random.bounded(length + 1));
                doc->changeBoldStyle(at(0, a), at(0, b), true);
                doc->changeSize(10 + int(random.bounded(10)), at(0, std::min(a, b)), at(0, std::max(a, b)));
            }
            doc->compose();
            p = doc->getParagraph(0);
            expectTiled(*p);
            auto incremental = lineShape(*p);
            p->makeDirty();
            doc->compose();
            ASSERT_EQ(lineShape(*p), incremental) << "round " << round << " step " << step;
            mostLines = std::max(mostLines, p->getLineCount());
        }
    }
    EXPECT_GT(mostLines, 4); // the edits did reach multi-line paragraphs
}

// Typing and deleting at random deep inside paragraphs of many lines, a
// key or a few between compositions: composing from the change, and
// stopping where the lines fall back into step with the old ones, gives
// the lines composing the paragraph from scratch gives, each holding the
// same text.
TEST_F(FTCompositionTest, PropertyTypingInALongParagraphComposesAsFromScratch)
{
    QRandomGenerator random(20270101);
    const QStringList typed = {"x", " ", "  ", "\t", "word ", "enormouslylongwordwithoutanybreakatall", "a b"};
    for (int round = 0; round < 12; ++round) {
        QString text;
        while (text.size() < 3000)
            text += typed.at(int(random.bounded(typed.size()))) + QStringLiteral("ab cde ");
        FTParagraph& p = composed(text, 1 + int(random.bounded(3)));
        for (int step = 0; step < 80; ++step) {
            for (int key = 0, keys = 1 + int(random.bounded(3)); key < keys; ++key) {
                const int length = doc->getParagraph(0)->getLength();
                doc->setInsertionPoint(0, int(random.bounded(length + 1)), false);
                FTParagraphPtr joined;
                switch (random.bounded(4)) {
                case 0: doc->deleteCharacter(false, joined); break;
                case 1: doc->deleteCharacter(true, joined); break;
                default: doc->insertString(typed.at(int(random.bounded(typed.size()))), nullptr); break;
                }
            }
            doc->compose();
            ASSERT_EQ(doc->getParagraphCount(), 1);
            expectTiled(p);
            const auto shape = lineShape(p);
            const QStringList texts = lineTexts(p);
            p.makeDirty();
            doc->compose();
            ASSERT_EQ(lineShape(p), shape) << "round " << round << " step " << step;
            ASSERT_EQ(lineTexts(p), texts) << "round " << round << " step " << step;
        }
    }
}

// A key typed or deleted in a paragraph of thousands of lines composes the
// few lines around it (those its change moves), as many as the same keys
// in a shorter paragraph that begins with the same text, not every line
// after it.
TEST_F(FTCompositionTest, AKeyInALongParagraphComposesAsFewLinesAsInAShortOne)
{
    QRandomGenerator random(7);
    QStringList words;
    for (int i = 0; i < 20400; ++i)
        words << QString(1 + int(random.bounded(9)), QLatin1Char('a' + char(i % 26)));
    const int caret = int(words.mid(0, 200).join(QLatin1Char(' ')).size()) + 3;
    std::vector<int> composedLines[2];
    for (int longOne : {0, 1}) {
        FTParagraph& p = composed(words.mid(0, longOne ? words.size() : 2400).join(QLatin1Char(' ')));
        ASSERT_GT(p.getLineCount(), longOne ? 1500 : 150);
        doc->setInsertionPoint(0, caret, false);
        for (int key = 0; key < 40; ++key) {
            FTParagraphPtr joined;
            if (key % 3 == 2)
                doc->deleteCharacter(false, joined);
            else
                doc->insertString(key % 5 == 4 ? QStringLiteral(" ") : QStringLiteral("x"), nullptr);
            doc->compose();
            EXPECT_EQ(doc->getLastComposition().composedParagraphs, 1);
            composedLines[longOne].push_back(doc->getLastComposition().composedLines);
        }
        expectTiled(p);
    }
    EXPECT_EQ(composedLines[1], composedLines[0]);
    EXPECT_LT(std::accumulate(composedLines[1].begin(), composedLines[1].end(), 0), 40 * 10);
}

// A line reads its stretch of the paragraph's items: until the paragraph
// composes again (the caret is placed right after an edit, before that) its
// lines answer from the items they were composed from, whatever left the list.
TEST_F(FTCompositionTest, LinesAnswerFromTheItemsTheyWereComposedFromUntilTheNextComposition)
{
    FTParagraph& p = composed(QStringLiteral("one\ttwo\tthree"));
    ASSERT_EQ(p.getItemCount(), 5);
    const FTLine& line = *p.getLine(0);
    p.deleteSegment(4, 8); // the first tab, "two" and the second tab
    ASSERT_LT(p.getItemCount(), 5);
    EXPECT_EQ(line.getItemCount(), 5);
    EXPECT_EQ(line.getText(), QStringLiteral("one\ttwo\tthree"));
    p.makeDirty();
    doc->compose();
    EXPECT_EQ(lineTexts(p), QStringList{QStringLiteral("onethree")});
}

// A hint promises that nothing before it changed. Should an item have left
// the list before the lines it keeps, they would read others' items: the
// paragraph is composed whole instead, as if there were no hint.
TEST_F(FTCompositionTest, AHintPastAnItemTakenOutBeforeItComposesTheWholeParagraph)
{
    FTParagraph& p = composed(QStringLiteral("one\t") + QStringLiteral("word ").repeated(80).trimmed());
    ASSERT_GE(p.getLineCount(), 5);
    p.deleteCharacter(4); // the tab, in the first line
    p.setComposeLinesHint(p.getLength());
    doc->compose();
    expectTiled(p);
    const QStringList hinted = lineTexts(p);
    EXPECT_TRUE(hinted.front().startsWith(QStringLiteral("oneword word")));
    p.makeDirty();
    doc->compose();
    EXPECT_EQ(lineTexts(p), hinted);
}

TEST_F(FTCompositionTest, UnderlinesStopShortOfTheBlanksAtALinesEdges)
{
    setText(QString(76, QLatin1Char('a')) + QStringLiteral("   next word"));
    doc->changeUnderlineStyle(at(0, 0), at(0, doc->getParagraph(0)->getLength()), true);
    doc->compose();
    FTParagraph& p = *doc->getParagraph(0);
    auto first = p.getLine(0);
    ASSERT_EQ(first->getItemCount(), 2);
    EXPECT_TRUE(first->getItem(0)->look().underline);
    EXPECT_EQ(first->getItem(1)->getText(false), QStringLiteral("   "));
    EXPECT_FALSE(first->getItem(1)->look().underline);
    EXPECT_EQ(first->getLength(), 79); // the blanks stay in the line
    EXPECT_TRUE(p.getItem(0)->look().underline); // the paragraph's own items keep their lines
    expectTiled(p);
}

// Items that lie whole on a line are the paragraph's own; hiding the lines
// under a line's edge blanks must change the line's copy, never the
// paragraph's item (its text and look are what is saved and printed).
TEST_F(FTCompositionTest, TrimmingALinesEdgesLeavesTheParagraphsItemsAlone)
{
    // The items' texts, "_" marking an underlined one.
    const auto listed = [](auto count, auto item) {
        QStringList out;
        for (int i = 0; i < count; ++i)
            out << (item(i)->look().underline ? QStringLiteral("_") : QString()) + item(i)->getText(false);
        return out;
    };
    struct Case
    {
        QString text;
        QStringList shown; // the line's items
    };
    const Case cases[] = {
        {QStringLiteral("   both edges   "), {"   ", "_both edges", "   "}},
        {QStringLiteral("\tafter a tab"), {"\t", "_after a tab"}},
        {QStringLiteral("ends in blanks\t  "), {"_ends in blanks", "\t", "  "}},
        {QStringLiteral("     "), {"     "}},
        {QStringLiteral("  \u015Dt\u00E9 \U0001F600  "), {"  ", "_\u015Dt\u00E9 \U0001F600", "  "}},
    };
    for (int mode : {0, 3}) { // wrapped lines, and the single unwrapped line
        host.Mode = mode;
        for (const Case& c : cases) {
            SCOPED_TRACE(c.text.toStdString() + " mode " + std::to_string(mode));
            setText(c.text);
            FTParagraph& p = *doc->getParagraph(0);
            doc->changeUnderlineStyle(at(0, 0), at(0, p.getLength()), true);
            const auto paragraphItems = [&] {
                return listed(p.getItemCount(), [&](int i) { return p.getItem(i); });
            };
            const QStringList before = paragraphItems();
            doc->compose();
            ASSERT_EQ(p.getLineCount(), 1);
            auto line = p.getLine(0);
            EXPECT_EQ(listed(line->getItemCount(), [&](int i) { return line->getItem(i); }), c.shown);
            EXPECT_EQ(paragraphItems(), before);
            EXPECT_EQ(line->getLength(), p.getLength());
        }
    }
}

TEST_F(FTCompositionTest, CaretGeometryFollowsIndentAndAlignment)
{
    setText(QStringLiteral("word ").repeated(30).trimmed());
    FTParagraph& p = *doc->getParagraph(0);
    p.setFirstIndent(0.5);
    doc->compose();
    FTInsertionPoint& caret = doc->getInsertionPoint();
    int l0 = p.getLine(0)->getLength();
    doc->setInsertionPoint(0, 2, true);
    double first = caret.getCaretOffset();
    doc->setInsertionPoint(0, l0 + 2, true);
    EXPECT_DOUBLE_EQ(first - caret.getCaretOffset(), 36);

    p.setFirstIndent(0);
    p.setAlignment(3);
    doc->compose();
    l0 = p.getLine(0)->getLength();
    doc->setInsertionPoint(0, l0, true);
    EXPECT_DOUBLE_EQ(caret.getCaretOffset(), 468);
    EXPECT_EQ(p.getCaretOffset(l0, true), 0); // on the break, shown at the next line's start
    EXPECT_EQ(p.getCaretOffset(2, false), 12);
}

// What the layout of a document is: every paragraph's lines (offset, length,
// type, height at scale 1) and the page each of its slices is on.
static std::vector<std::tuple<int, int, int, double, int>> layoutOf(FTDocument& d)
{
    std::vector<std::tuple<int, int, int, double, int>> out;
    for (int i = 0; i < d.getParagraphCount(); ++i) {
        FTParagraph& p = *d.getParagraph(i);
        for (int l = 0; l < p.getLineCount(); ++l) {
            auto line = p.getLine(l);
            int page = -1;
            for (int k = 0; k < p.getProxyItemCount(); ++k)
                if (p.getProxyItem(k)->getLineStart() <= l && l <= p.getProxyItem(k)->getLineEnd())
                    page = p.getProxyItem(k)->getPage();
            out.emplace_back(line->getParagraphOffset(), line->getLength(), line->getLineType(), line->getHeight(1.0), page);
        }
    }
    return out;
}

TEST_F(FTCompositionTest, TheLayoutIsTheSameAtEveryZoom)
{
    // Text, pictures of odd sizes alone and beside text, over several pages.
    QStringList lines;
    for (int i = 0; i < 60; ++i)
        lines << QStringLiteral("line %1 ").arg(i) + QStringLiteral("word ").repeated(i % 23);
    setText(lines.join(QLatin1Char('\r')));
    QImage odd(101, 37, QImage::Format_ARGB32);
    odd.fill(Qt::gray);
    for (int paragraph : {3, 10, 31, 44}) {
        doc->setInsertionPoint(paragraph, paragraph % 2 ? 0 : 4, false);
        doc->insertPicture(odd);
    }
    doc->insertNewParagraph(doc->getInsertionOffset());
    doc->insertPicture(QImage(333, 251, QImage::Format_ARGB32)); // a paragraph of a picture alone
    doc->compose();
    const auto atOne = layoutOf(*doc);
    ASSERT_GT(doc->getNumberOfPages(), 1);
    for (double zoom : {2.0, 0.5, 1.5}) {
        host.setScale(zoom, false);
        doc->scale();
        doc->compose();
        EXPECT_EQ(layoutOf(*doc), atOne) << "zoom " << zoom;
    }
}

TEST_F(FTCompositionTest, OneKeystrokeRecomposesOneParagraphInEveryView)
{
    QStringList lines;
    for (int i = 0; i < 200; ++i)
        lines << QStringLiteral("paragraph %1 of the letter").arg(i);
    for (int mode : {1, 0}) {
        host.Mode = mode;
        setText(lines.join(QLatin1Char('\r')));
        doc->markAllParagraphsDirty();
        doc->compose();
        // A new paragraph changes the list: once, everything is placed again.
        doc->setInsertionPoint(100, 3, false);
        doc->insertString(QStringLiteral("\r"), nullptr);
        doc->compose();
        for (int key = 0; key < 3; ++key) {
            doc->insertString(QStringLiteral("x"), nullptr);
            doc->compose();
            const auto& counts = doc->getLastComposition();
            EXPECT_EQ(counts.composedParagraphs, 1) << "mode " << mode;
            EXPECT_LE(counts.slicedParagraphs, 1) << "mode " << mode;
            EXPECT_LE(counts.rebuiltPages, mode == 0 ? 5 : 0) << "mode " << mode;
        }
        EXPECT_EQ(doc->getParagraph(101)->getText(false), QStringLiteral("xxxagraph 100 of the letter"));
        if (mode == 1) {
            // The one page still lists every paragraph's slice, in order.
            FTPage& page = *doc->getPage(0);
            ASSERT_EQ(page.getParagraphCount(), doc->getParagraphCount());
            for (int i = 0; i < page.getParagraphCount(); ++i)
                EXPECT_EQ(page.getParagraph(i)->getParent(), doc->getParagraph(i)) << i;
        }
    }
}
