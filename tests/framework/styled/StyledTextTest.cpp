/*
 * Exercises StyledText directly on QTextDocuments, without a text area or a window. A document is
 * filled through Qt's own cursor, so the expected styles do not come from the class under test;
 * the RTF written from it is loaded into a second document and compared property by property, then
 * written again. Ranges are a start and a length in UTF-16 units, and a paragraph end counts as
 * one position.
 */
#include "framework/styled/StyledText.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace {

// A document with mixed styles, as a text area would hold one.
void Fill(QTextDocument& document)
{
    QTextCursor cursor(&document);
    QTextCharFormat plain;
    plain.setFontFamilies({"DejaVu Sans"});
    StyledText::SetSizeOf(plain, 12);
    QTextCharFormat bold = plain;
    bold.setFontWeight(QFont::Bold);
    QTextCharFormat big = plain;
    StyledText::SetSizeOf(big, 20);
    big.setFontItalic(true);
    big.setForeground(QColor(200, 0, 0));
    QTextCharFormat under = plain;
    under.setFontUnderline(true);
    under.setFontFamilies({"DejaVu Serif"});
    cursor.insertText("Dear ", plain);
    cursor.insertText("Sir", bold);
    // Puts the characters that RTF cannot hold as they are into one run: letters outside ASCII,
    // its own braces and backslash, a tab, and an emoji that takes two UTF-16 units.
    cursor.insertText(QString::fromUtf8(", caf\u00e9 \u20ac {\\}\t5 \U0001F600"), big);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    cursor.insertBlock(centred, plain);
    cursor.insertText("Second", under);
    cursor.insertBlock(QTextBlockFormat(), big); // an empty paragraph
    QTextBlockFormat right;
    right.setAlignment(Qt::AlignRight);
    cursor.insertBlock(right, plain);
    cursor.insertText("last", plain);
}

TEST(StyledText, RTFDataIsOneLineOfAscii)
{
    QTextDocument document;
    Fill(document);
    const QString rtf = StyledText(&document).RTFData();
    // Anything outside the printable ASCII range fails here, line breaks included.
    for (const QChar c : rtf)
        ASSERT_TRUE(c.unicode() >= 0x20 && c.unicode() < 0x7F) << rtf.toStdString();
    EXPECT_TRUE(rtf.startsWith("{\\rtf1 "));
}

TEST(StyledText, MixedStylesComeBackFromRTF)
{
    QTextDocument original;
    Fill(original);
    const QString rtf = StyledText(&original).RTFData();

    QTextDocument copy;
    StyledText styled(&copy);
    styled.SetRTFData(rtf);
    EXPECT_EQ(copy.toPlainText(), original.toPlainText());
    ASSERT_EQ(styled.ParagraphCount(), 4);
    // Paragraph 0 was given no alignment and reads 0; the centred one reads 2 and the
    // right-aligned one 3.
    EXPECT_EQ(styled.Alignment(0), 0);
    EXPECT_EQ(styled.Alignment(1), 2);
    EXPECT_EQ(styled.Alignment(3), 3);
    EXPECT_FALSE(styled.Bold(0, 5));
    EXPECT_TRUE(styled.Bold(5, 3));
    EXPECT_EQ(styled.Font(5, 3), "DejaVu Sans");
    EXPECT_DOUBLE_EQ(styled.Size(5, 3), 12);
    EXPECT_TRUE(styled.Italic(8, 1));
    EXPECT_DOUBLE_EQ(styled.Size(8, 1), 20);
    EXPECT_EQ(styled.TextColor(8, 1), Color::RGB(200, 0, 0));
    // Paragraph 0 holds 5 + 3 + 17 units and its end, so the second paragraph starts at 26.
    const int second = int(copy.findBlockByNumber(1).position());
    EXPECT_TRUE(styled.Underline(second, 6));
    EXPECT_EQ(styled.Font(second, 6), "DejaVu Serif");
    // The empty paragraph keeps its size.
    EXPECT_DOUBLE_EQ(StyledText::SizeOf(copy.findBlockByNumber(2).charFormat(), copy), 20);
    // And the second writing gives the same RTF.
    EXPECT_EQ(styled.RTFData(), rtf);
}

TEST(StyledText, StyleRuns)
{
    QTextDocument document;
    Fill(document);
    const StyledText styled(&document);
    // A paragraph end belongs to the run before it, which is why the third run is 18 long for 17
    // units of text. The last paragraph has no end to count, so its run is just the four letters
    // of "last".
    const std::vector<StyledText::Range> expected = {
        {0, 5}, {5, 3}, {8, 18}, // ", café € {\}<tab>5 😀" and the paragraph end
        {26, 7},                 // "Second" and its end
        {33, 1},                 // the empty paragraph's end
        {34, 4}};
    ASSERT_EQ(styled.StyleRunCount(), int(expected.size()));
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(styled.StyleRunRange(int(i)), expected[i]) << i;
    EXPECT_ANY_THROW(styled.StyleRunRange(int(expected.size())));
}

TEST(StyledText, RangeStylesApplyToTheirRange)
{
    QTextDocument document;
    StyledText styled(&document);
    styled.SetRTFData("{\\rtf1 {\\pard {\\f0 \\fs24 abcdef}}}");
    styled.SetBold(1, 2, true);
    styled.SetSize(3, 3, 18);
    styled.SetTextColor(0, 1, Color::RGB(0, 128, 0));
    EXPECT_FALSE(styled.Bold(0, 1));
    EXPECT_TRUE(styled.Bold(1, 1) && styled.Bold(2, 1));
    EXPECT_FALSE(styled.Bold(3, 1));
    EXPECT_DOUBLE_EQ(styled.Size(2, 1), 12);
    EXPECT_DOUBLE_EQ(styled.Size(5, 1), 18);
    EXPECT_EQ(styled.TextColor(0, 1), Color::RGB(0, 128, 0));
    // The three changes split "abcdef" into a green "a", a bold "bc" and an 18-point "def".
    EXPECT_EQ(styled.StyleRunCount(), 3);
    styled.SetAlignment(0, 2);
    EXPECT_EQ(styled.Alignment(0), 2);
    EXPECT_ANY_THROW(styled.Alignment(5));
}

TEST(StyledText, ForeignRTFAndBadInput)
{
    QTextDocument document;
    StyledText styled(&document);
    // \fs counts half points, so \fs28 reads back as 14. The \qc after \par centres the second
    // paragraph alone.
    styled.SetRTFData("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs28 Caf\\'e9\\par\\qc {\\b centred}}");
    EXPECT_EQ(styled.Text(), QString::fromUtf8("Café\ncentred"));
    EXPECT_EQ(styled.Alignment(1), 2);
    EXPECT_DOUBLE_EQ(styled.Size(0, 1), 14);
    styled.SetRTFData("{\\rtf1 {\\b unclosed \\'zz \\u99999? }");
    EXPECT_EQ(styled.Text(), "unclosed z  ");
    styled.SetRTFData("");
    EXPECT_EQ(styled.Text(), "");
}

TEST(StyledText, ForeignLettersAreStableAfterOneRoundTrip)
{
    for (const char* name : {"word.rtf", "wordpad.rtf", "textedit.rtf", "libreoffice.rtf"}) {
        QFile file(QStringLiteral(QM_FIXTURES_DIR "/rtf/") + QLatin1String(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name;
        QTextDocument document;
        StyledText styled(&document);
        // Latin-1 maps each byte to one character, so the file's bytes reach the reader unaltered
        // whatever code page the RTF declares.
        styled.SetRTFData(QString::fromLatin1(file.readAll()));
        const QString first = styled.RTFData();
        const QString text = styled.Text();
        // The first writing may differ from the foreign file; from then on, reading and writing
        // must change neither text nor RTF.
        styled.SetRTFData(first);
        EXPECT_EQ(styled.Text(), text) << name;
        EXPECT_EQ(styled.RTFData(), first) << name;
    }
}

} // namespace
