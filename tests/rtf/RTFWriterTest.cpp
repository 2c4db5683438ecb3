/*
 * Builds small documents through RTFWriter calls and compares the text that getRTF returns, whole
 * or in part. A call acts on the current context: the document before the first newParagraph, then
 * the paragraph, and after startGroup the group. Paragraph content is checked through a table of
 * cases, whose build functions run on a fresh writer with one paragraph already open. The font,
 * colour and style tables have tests of their own, because the numbers given out there are what
 * the words in the body refer to.
 */
#include "QtPrinters.h"
#include "rtf/RTFWriter.h"

#include <gtest/gtest.h>

namespace {

using RTFUtilities::RTFAlignment;

// A document with a default font has \deff0 between this text and the font table.
const QByteArray Prolog = "{\\rtf1 \\ansi ";
// Lengths are in twips, 1440 to the inch, so 8.5 by 11 inches gives 12240 by 15840. A writer that
// is told no page size or margins is expected to write these values.
const QByteArray LetterSetup = "\\margl1440 \\margr1440 \\margt1440 \\margb1440 \\paperw12240 \\paperh15840 ";

// The content of a one-paragraph document, between "{\pard " and "}".
QString Paragraph(RTFWriter& w)
{
    const QByteArray rtf = w.getRTF();
    const qsizetype start = rtf.indexOf("{\\pard ");
    // The search text has 7 characters, so mid() begins right after its space, and chopped(2)
    // drops the closing braces of the paragraph and of the document. With several paragraphs the
    // result would run on through the later ones. Without a paragraph it is a null string.
    return start < 0 ? QString() : QString::fromLatin1(rtf.mid(start + 7).chopped(2));
}

TEST(RTFWriter, EmptyDocument)
{
    RTFWriter w;
    // The semicolon that opens the colour table is the empty entry 0, so black is number 1 and the
    // blue for links number 2 even when nothing uses them.
    EXPECT_EQ(w.getRTF(), Prolog + "{\\fonttbl }{\\colortbl ;\\red0\\green0\\blue0;\\red0\\green0\\blue255;}" + LetterSetup + "}");
}

TEST(RTFWriter, ParagraphsAndTheLastWithoutPar)
{
    RTFWriter one;
    one.newParagraph();
    // \par stands between paragraphs and does not end the last one, so a reader has to close the
    // last paragraph itself.
    EXPECT_TRUE(one.getRTF().endsWith(LetterSetup + "{\\pard }}"));
    RTFWriter two;
    two.newParagraph();
    two.setText("a");
    two.newParagraph();
    two.setText("b");
    EXPECT_TRUE(two.getRTF().endsWith(LetterSetup + "{\\pard a\\par}{\\pard b}}"));
}

TEST(RTFWriter, GetRTFGivesTheSameTextEveryTime)
{
    RTFWriter w;
    w.newParagraph();
    w.startGroup();
    w.setFont("Arial");
    w.setForegroundColor(Color::RGB(255, 0, 0));
    w.setText("x");
    // The group is still open here. getRTF must write it closed without changing the writer, so
    // that a second call adds no font or colour and repeats no text.
    const QByteArray first = w.getRTF();
    EXPECT_EQ(w.getRTF(), first);
}

TEST(RTFWriter, PageSetup)
{
    RTFWriter w;
    w.setPageSize(8.5, 11);
    // The order is left, right, top, bottom. Four different values make a swapped pair show: 2.0
    // inches on the right must come out as \margr2880.
    w.setDocumentMargins(1.0, 2.0, 3.0, 4.0);
    EXPECT_TRUE(w.getRTF().contains("\\margl1440 \\margr2880 \\margt4320 \\margb5760 \\paperw12240 \\paperh15840 "));
}

struct ContextCase
{
    const char* name;
    // Called after newParagraph, so whatever it sets before its first startGroup belongs to the
    // paragraph.
    std::function<void(RTFWriter&)> build;
    QString expected;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name where it would
// otherwise dump the bytes of the struct.
void PrintTo(const ContextCase& c, std::ostream* os) { *os << c.name; }

class ContextCases : public testing::TestWithParam<ContextCase>
{
};

TEST_P(ContextCases, WriteTheParagraph)
{
    RTFWriter w;
    w.newParagraph();
    GetParam().build(w);
    EXPECT_EQ(Paragraph(w), GetParam().expected) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(
    Contexts, ContextCases,
    testing::Values(
        ContextCase{"nothing", [](RTFWriter&) {}, ""},
        ContextCase{"paragraph with a run",
                    [](RTFWriter& w) {
                        w.setAlignment(RTFAlignment::Left);
                        // A line spacing of 1.0 is written as 240 with \slmult1, which marks the
                        // value as a multiple of single spacing.
                        w.setLineSpacing(1.0);
                        w.startGroup();
                        w.setFont("Helvetica");
                        // \fs counts half points, so 12 becomes \fs24.
                        w.setFontSize(12);
                        w.setBold();
                        w.setText("Hi");
                        w.endGroup();
                    },
                    "\\ql \\sl240 \\slmult1 {\\f0 \\fs24 \\b Hi}"},
        // Right-to-left text writes its looks in the associated form too,
        // which other word processors give such text.
        ContextCase{"right-to-left paragraph",
                    [](RTFWriter& w) {
                        w.setRightToLeft();
                        w.setAlignment(RTFAlignment::Right);
                        w.startGroup();
                        w.setFont("Arial");
                        w.setFontSize(16);
                        w.setBold();
                        w.setItalic();
                        w.setText(QString::fromUtf8("\u05e9\u05dc"));
                        w.endGroup();
                        // The paragraph is still right-to-left, yet this run gets no \rtlch or
                        // \afs words: the associated form depends on the text of the run.
                        w.startGroup();
                        w.setFontSize(16);
                        w.setBold();
                        w.setText("ltr");
                    },
                    "\\rtlpar \\qr {\\f0 \\fs32 \\b \\i \\rtlch \\afs32 \\ab \\ai \\uc0\\u1513 \\uc0\\u1500 }{\\fs32 \\b ltr}"},
        ContextCase{"page break", [](RTFWriter& w) { w.setPageBreak(); w.setAlignment(RTFAlignment::Center); }, "\\pagebb\\qc "},
        ContextCase{"page break before text", [](RTFWriter& w) { w.setPageBreak(); w.setText("x"); }, "\\pagebb x"},
        ContextCase{"indents and spacing",
                    [](RTFWriter& w) {
                        // A before-space of 0 writes no \sb word. The other lengths are inches
                        // times 1440, so -0.1 gives \ri-144, while the spacing of 1.5 gives 1.5 *
                        // 240 = 360. \sl comes ahead of \li although it is set last: the writer
                        // has its own order of words.
                        w.setBeforeSpace(0);
                        w.setAfterSpace(0.25);
                        w.setLeftMargin(0.5);
                        w.setRightMargin(-0.1);
                        w.setFirstIndent(-0.25);
                        w.setLineSpacing(1.5);
                    },
                    "\\sa360 \\sl360 \\slmult1 \\li720 \\ri-144 \\fi-360 "},
        ContextCase{"sizes", [](RTFWriter& w) { w.setFontSize(11); w.startGroup(); w.setFontSize(0); w.setText("a"); },
                    "\\fs22 {a}"},
        ContextCase{"subscript replaces the size",
                    [](RTFWriter& w) { w.startGroup(); w.setFontSize(12); w.setSubscript(8); w.setText("2"); },
                    "{\\fs16 \\sub 2}"},
        ContextCase{"picture wins over text", [](RTFWriter& w) { w.setPicture("{\\pict}"); w.setText("t"); }, "{\\pict}"},
        ContextCase{"tab stops in order", [](RTFWriter& w) { w.addTabStop(1.0); w.addTabStop(0.5); }, "\\tx1440 \\tx720 "},
        ContextCase{"plain writes nothing", [](RTFWriter& w) { w.setPlain(); }, ""},
        ContextCase{"flags and colours",
                    [](RTFWriter& w) {
                        w.startGroup();
                        w.setItalic();
                        w.setUnderline();
                        w.setStrikeThrough();
                        // Red is set before green but gets number 3 and green number 2, so colour
                        // numbers do not follow the order of these calls.
                        w.setForegroundColor(Color::RGB(255, 0, 0));
                        w.setBackgroundColor(Color::RGB(0, 255, 0));
                        // The size passed here is enough to give \fs18 without a setFontSize call.
                        w.setSuperscript(9);
                        w.setText("x");
                    },
                    "{\\fs18 \\i \\ul \\strike \\cf3 \\chshdng0\\chcbpat2 \\cb2 \\super x}"},
        ContextCase{"paragraph background", [](RTFWriter& w) { w.setParagraphBackgroundColor(Color::RGB(255, 255, 255)); },
                    "\\cbpat2 "},
        ContextCase{"link keeps its character words in its result",
                    [](RTFWriter& w) {
                        w.startGroup();
                        w.setFont("Arial");
                        w.setFontSize(10);
                        w.setBold();
                        w.setUnderline();
                        w.setForegroundColor(Color::RGB(255, 0, 0));
                        // The quote is escaped twice: once with a backslash for the field
                        // instruction, then that backslash is doubled for RTF, so each quote ends
                        // up behind two backslashes.
                        w.setHyperLink("http://x/\"q\"");
                        w.setText("Site");
                    },
                    "{{\\field{\\*\\fldinst{HYPERLINK \"http://x/\\\\\"q\\\\\"\"}}{\\fldrslt \\f0 \\fs20 \\b \\ul \\cf3 Site}}}"},
        ContextCase{"groups are siblings",
                    [](RTFWriter& w) {
                        w.startGroup();
                        w.setText("a");
                        // A startGroup inside an open group does not nest: the result is {a}{c},
                        // side by side.
                        w.startGroup();
                        w.setText("b");
                        // A second setText replaces the first, so b does not appear.
                        w.setText("c");
                        w.endGroup();
                        w.endGroup();
                        // After both endGroup calls this is the text of the paragraph itself,
                        // which is written ahead of its groups however late it is set.
                        w.setText("p");
                    },
                    "p{a}{c}"}));

TEST(RTFWriterTables, FontsAreNumberedOnceWhateverTheirCase)
{
    RTFWriter w;
    w.newParagraph();
    for (const char* font : {"Arial", "arial", "Times"}) {
        w.startGroup();
        // The second spelling reuses entry 0, and the table keeps the name as first given.
        w.setFont(font);
        w.setText("x");
    }
    const QByteArray rtf = w.getRTF();
    EXPECT_TRUE(rtf.contains("{\\fonttbl {\\f0\\fnil Arial;}{\\f1\\fnil Times;}}")) << rtf.toStdString();
    EXPECT_TRUE(rtf.contains("{\\f0 x}{\\f0 x}{\\f1 x}"));
}

// A run of a symbol font's codes (as a letter read from Word holds its
// Symbol and Wingdings characters) is written as that font's bytes in an
// entry that says it is a symbol font, apart from the same name's text
// runs; a run that mixes them with other text, or names no font, keeps
// every character as it is.
TEST(RTFWriterTables, SymbolRunsAreWrittenInASymbolFont)
{
    RTFWriter w;
    w.newParagraph();
    // Symbol appears both with codes and with plain letters, and so needs two entries, \f0 with
    // \fcharset2 and \f2 without. The lower-case name with codes must find \f0 again.
    const std::pair<const char*, QString> runs[] = {
        {"Symbol", QStringLiteral("\uF0B7")},
        {"Wingdings", QStringLiteral("\uF0A7\uF0D8")},
        {"Symbol", QStringLiteral("abc")},
        {"symbol", QStringLiteral("\uF0B7\uF05C")},
        {"Arial", QStringLiteral("\uF0B7 x")},
        {"", QStringLiteral("\uF0B7")},
    };
    for (const auto& [font, text] : runs) {
        w.startGroup();
        w.setFont(font);
        w.setText(text);
        w.endGroup();
    }
    const QByteArray rtf = w.getRTF();
    EXPECT_TRUE(rtf.contains("{\\fonttbl {\\f0\\fnil\\fcharset2 Symbol;}{\\f1\\fnil\\fcharset2 Wingdings;}"
                             "{\\f2\\fnil Symbol;}{\\f3\\fnil Arial;}}"))
        << rtf.toStdString();
    EXPECT_TRUE(rtf.contains("{\\f0 \\'B7}{\\f1 \\'A7\\'D8}{\\f2 abc}{\\f0 \\'B7\\'5C}"
                             "{\\f3 \\uc0\\u-3913  x}{\\uc0\\u-3913 }"))
        << rtf.toStdString();
}

TEST(RTFWriterTables, DefaultContextFontIsFontZero)
{
    RTFWriter w;
    // Set before any paragraph, so it is the font of the document and takes number 0.
    w.setFont("Base");
    w.newParagraph();
    w.startGroup();
    w.setFont("Other");
    w.setText("x");
    w.endGroup();
    w.startGroup();
    w.setFont("base");
    w.setText("y");
    const QByteArray rtf = w.getRTF();
    EXPECT_TRUE(rtf.startsWith("{\\rtf1 \\ansi \\deff0 {\\fonttbl {\\f0\\fnil Base;}{\\f1\\fnil Other;}}"))
        << "font 0 is the default font" << rtf.toStdString();
    EXPECT_TRUE(rtf.contains("{\\f1 x}{\\f0 y}"));

    // Without a default font, font 0 is just the first font, and no \deff
    // names it for the text that states no font.
    RTFWriter plain;
    plain.newParagraph();
    plain.startGroup();
    plain.setFont("Other");
    plain.setText("x");
    plain.endGroup();
    plain.startGroup();
    plain.setText("y");
    EXPECT_FALSE(plain.getRTF().contains("\\deff")) << plain.getRTF().toStdString();
}

TEST(RTFWriterTables, NamesAreEscapedLikeText)
{
    RTFWriter w;
    w.newParagraph();
    w.setFont(QString::fromUtf8("Caf\u00e9;{x}"));
    // A bare semicolon would end the table entry early, so it is written as \'3B, while braces get
    // a backslash as they do in text.
    EXPECT_TRUE(w.getRTF().contains("{\\f0\\fnil Caf\\'E9\\'3B\\{x\\};}"));
}

TEST(RTFWriterTables, ColourTable)
{
    RTFWriter w;
    w.newParagraph();
    w.startGroup();
    w.setForegroundColor(Color::RGB(255, 0, 0));
    w.startGroup();
    w.setForegroundColor(Color::RGB(255, 0, 0, 128)); // alpha takes no part
    // The two reds share one entry, and the link blue comes after the colours the document uses.
    EXPECT_TRUE(w.getRTF().contains("{\\colortbl ;\\red0\\green0\\blue0;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}"));
    EXPECT_EQ(w.GetHyperLinkColorNumber(), "3");

    RTFWriter blue;
    blue.newParagraph();
    blue.setParagraphBackgroundColor(Color::RGB(0, 0, 255));
    EXPECT_TRUE(blue.getRTF().contains("{\\colortbl ;\\red0\\green0\\blue0;\\red0\\green0\\blue255;}"));
    // The document already uses the same blue, so the link colour takes its number and no third
    // colour is added.
    EXPECT_EQ(blue.GetHyperLinkColorNumber(), "2");
}

TEST(RTFWriterTables, Stylesheet)
{
    RTFWriter w;
    auto strong = std::make_shared<RTFCharacterStyle>("Strong");
    strong->bold.set(true);
    strong->textColor.set(Color::RGB(255, 0, 0));
    auto normal = std::make_shared<RTFParagraphStyle>("Normal");
    normal->alignment.set(1);
    normal->lineSpacing.set(1.0);
    normal->fontName.set("Helvetica");
    normal->fontSize.set(12);
    // Added first, yet numbered second: paragraph styles are numbered from 0 and character styles
    // go on from there, which gives \s0 and \cs1.
    w.addCharacterStyle(strong);
    w.addParagraphStyle(normal);
    w.newParagraph();
    w.setParagraphStyle("NORMAL");
    w.startGroup();
    w.setCharacterStyle("strong");
    w.setText("x");
    const QByteArray rtf = w.getRTF();
    EXPECT_TRUE(rtf.contains("{\\stylesheet {\\s0 \\ql \\sl240 \\slmult1 \\f0 \\fs24 Normal;}{\\*\\cs1 \\additive \\b \\cf2 Strong;}}"))
        << rtf.toStdString();
    // Text that uses a style repeats the attributes of that style after its number. Both styles
    // were looked up by a name in another case.
    EXPECT_TRUE(rtf.contains("{\\pard \\s0 \\ql \\sl240 \\slmult1 \\f0 \\fs24 {\\cs1 \\b \\cf2 x}}"));
}

TEST(RTFWriterTables, StyleAttributeRules)
{
    RTFWriter w;
    auto plain = std::make_shared<RTFCharacterStyle>("Plain");
    auto p = std::make_shared<RTFParagraphStyle>("P");
    // 0 is written as \ql, as 1 is in the test above.
    p->alignment.set(0);
    p->firstIndent.set(0);
    // A before-space of 0 is left out, while the first indent of 0 is written as \fi0.
    p->beforeSpace.set(0);
    p->leftMargin.set(-0.25);
    w.addParagraphStyle(p);
    w.addCharacterStyle(plain);
    // Names that differ in case are both kept in the stylesheet. A lookup gives the first one
    // added, \cs1, and an unknown name gives an empty text.
    w.addCharacterStyle(std::make_shared<RTFCharacterStyle>("plain"));
    const QByteArray rtf = w.getRTF();
    EXPECT_TRUE(rtf.contains("{\\stylesheet {\\s0 \\ql \\fi0 \\li-360 P;}{\\*\\cs1 \\additive Plain;}{\\*\\cs2 \\additive plain;}}"))
        << rtf.toStdString();
    EXPECT_EQ(w.getCharacterStyle("PLAIN"), "\\cs1 ");
    EXPECT_EQ(w.getCharacterStyle("none"), "");
}

TEST(RTFWriterTables, NoStylesNoStylesheet)
{
    RTFWriter w;
    EXPECT_FALSE(w.getRTF().contains("stylesheet"));
}

TEST(RTFWriter, AttributesBeforeTheFirstParagraphAreNotContent)
{
    RTFWriter w;
    w.setText("lost");
    w.setBold();
    w.newParagraph();
    EXPECT_EQ(Paragraph(w), "");

    // A group made before the first paragraph is not content either; its
    // font is in the table all the same.
    RTFWriter group;
    group.startGroup();
    // Unlike a font set directly on the document, this one brings no default font; it just enters
    // the table.
    group.setFont("Lead");
    group.setText("lost");
    group.endGroup();
    group.newParagraph();
    group.setText("kept");
    const QByteArray rtf = group.getRTF();
    EXPECT_TRUE(rtf.contains("{\\fonttbl {\\f0\\fnil Lead;}}")) << rtf.toStdString();
    EXPECT_FALSE(rtf.contains("lost")) << rtf.toStdString();
    EXPECT_EQ(Paragraph(group), "kept");
}

// Thousands of paragraphs and runs, as a long letter has, each written in
// its place with its own text and font, the same font named by the same
// text or by text of its own in another case.
TEST(RTFWriter, EveryParagraphAndGroupOfALongDocumentInItsPlace)
{
    const QString shared[] = {"Arial", "Times", "Courier"};
    RTFWriter w;
    QString expected;
    for (int p = 0; p < 700; ++p) {
        w.newParagraph();
        w.setText(QString("p%1 ").arg(p));
        expected += QString("{\\pard p%1 ").arg(p);
        for (int g = 0; g < p % 4; ++g) {
            w.startGroup();
            // Paragraph 0 has no groups, so the first font met is shared[1], Times, in paragraph
            // 1. That gives Times number (1 + 2) % 3 = 0, Courier 1 and Arial 2.
            const int font = (p + g) % 3;
            // The third group of a paragraph names its font in capitals, which must lead to the
            // same number.
            w.setFont(g == 2 ? shared[font].toUpper() : shared[font]);
            w.setText("replaced");
            w.setText(QString("{%1.%2}").arg(p).arg(g));
            w.endGroup();
            // Numbered as first met: Times, Courier, Arial.
            expected += QString("{\\f%1 \\{%2.%3\\}}").arg((font + 2) % 3).arg(p).arg(g);
        }
        expected += p < 699 ? "\\par}" : "}";
    }
    const QByteArray rtf = w.getRTF();
    EXPECT_TRUE(rtf.startsWith(Prolog + "{\\fonttbl {\\f0\\fnil Times;}{\\f1\\fnil Courier;}{\\f2\\fnil Arial;}}"))
        << rtf.left(200).toStdString();
    // Comparing the whole body from the page setup on also catches a paragraph or group that is
    // lost, doubled or moved.
    EXPECT_TRUE(rtf.endsWith(LetterSetup + expected.toLatin1() + "}")) << rtf.right(200).toStdString();
}

TEST(RTFWriter, OutputIsOneLineOfAscii)
{
    RTFWriter w;
    w.newParagraph();
    w.startGroup();
    w.setFont(QString::fromUtf8("Fönt\n"));
    // Covers a Latin-1 letter, a character beyond it, one that needs two UTF-16 units, line ends,
    // a tab and a C1 control. Apart from the tab, which may stay as it is, no byte outside 0x20 to
    // 0x7E may remain.
    w.setText(QString::fromUtf8("é€😀\r\n\t\u0085"));
    const QByteArray rtf = w.getRTF();
    for (const QChar c : rtf)
        ASSERT_TRUE((c.unicode() >= 0x20 && c.unicode() < 0x7F) || c == QLatin1Char(0x09)) << rtf.toStdString();
}

} // namespace
