/*
 * Checks the helpers that reading and writing RTF share: unit conversion, parsing of numbers, hex,
 * escaping of text and link targets, and pictures. Where a helper has an inverse, the two are run
 * against each other as well as against fixed values. The later tests cover the attribute and
 * style records, above all the difference between a value that is unset and one that is set to
 * false, zero or a default.
 */
#include "QtPrinters.h"
#include "rtf/RTFCharacterStyle.h"
#include "rtf/RTFColorList.h"
#include "rtf/RTFParagraphStyle.h"
#include "rtf/RTFStyleAttributes.h"
#include "rtf/RTFParagraphAttributes.h"
#include "rtf/RTFUtilities.h"
#include "framework/gfx/Picture.h"

#include <QBuffer>
#include <QImage>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using namespace RTFUtilities;

TEST(RTFUtilities, InchesToTwipsRoundsToTheNearestTwip)
{
    // Values beyond 32 bits stop at the nearest limit, and a NaN gives 0, as converting either
    // directly to an integer would be undefined behaviour.
    const std::pair<double, int32_t> cases[] = {
        {1.0, 1440}, {8.5, 12240}, {11.0, 15840}, {0.25, 360}, {-0.5, -720},
        {0.7, 1008}, // 0.7 × 1440 is 1007.999… in binary floating point
        {1e12, std::numeric_limits<int32_t>::max()}, {-1e12, std::numeric_limits<int32_t>::min()},
        {std::nan(""), 0}};
    for (const auto& [inches, twips] : cases)
        EXPECT_EQ(inchesToTwips(inches), twips) << inches;
}

TEST(RTFUtilities, EveryTwipsValueComesBackThroughInches)
{
    // The range goes past the reader's limit of 31680 twips on both sides. ASSERT stops at the
    // first mismatch instead of reporting up to 80001 of them.
    for (int32_t twips = -40000; twips <= 40000; ++twips)
        ASSERT_EQ(inchesToTwips(twipsToInches(twips)), twips);
    EXPECT_EQ(twipsToInches(720), 0.5);
    EXPECT_EQ(twipsToInches(-1440), -1.0);
}

TEST(RTFUtilities, ParameterValueSaturates)
{
    // Digits that are missing altogether give 0. 2147483648 is one more than an int32_t holds and
    // stops at 2147483647, while the negative side reaches one further.
    const std::pair<const char*, int32_t> cases[] = {
        {"", 0}, {"-", 0}, {"0", 0}, {"-360", -360}, {"2147483647", 2147483647},
        {"2147483648", 2147483647}, {"99999999999999999999", 2147483647},
        {"-2147483648", -2147483648}, {"-99999999999999999999", -2147483648}};
    for (const auto& [text, value] : cases)
        EXPECT_EQ(parameterValue(text), value) << text;
}

TEST(RTFUtilities, HexBothWays)
{
    // The length is given because the first byte is zero and would otherwise end the string at
    // once.
    EXPECT_EQ(stringToHex(QByteArray("\x00\xAB\xFF", 3)), "00ABFF");
    EXPECT_EQ(stringToHex({}), "");
    EXPECT_EQ(hexToString("00abFF"), QByteArray("\x00\xAB\xFF", 3));
    EXPECT_EQ(hexToString(""), "");
    EXPECT_EQ(hexToString("abc"), "\xAB");   // the lone last digit is dropped
    // Each pair is read by itself: "g1" stops at once and gives 0, "1g" gives 1, "zz" gives 0, so
    // bad digits never shift the pairs after them.
    EXPECT_EQ(hexToString("g11gzz"), QByteArray("\x00\x01\x00", 3)); // reading stops at a non-digit
    QByteArray all;
    for (int i = 0; i < 256; ++i)
        all += char(i);
    EXPECT_EQ(hexToString(stringToHex(all)), all);
}

TEST(RTFUtilities, EscapeText)
{
    const std::pair<QString, QByteArray> cases[] = {
        {"a{b}\\c", "a\\{b\\}\\\\c"},
        {QString(QChar(0xE9)), "\\'E9"},
        {QString(QChar(0xFF)), "\\'FF"},
        {QString(QChar(0xA0)), "\\'A0"},
        {QString(QChar(0x20AC)), "\\uc0\\u8364 "},
        {QString(QChar(0x80)), "\\uc0\\u128 "},
        {QString(QChar(0x9F)), "\\uc0\\u159 "},
        {QString(QChar(0x100)), "\\uc0\\u256 "},
        {QString(QChar(0x7FFF)), "\\uc0\\u32767 "},
        {QString(QChar(0x8000)), "\\uc0\\u-32768 "},
        {QString(QChar(0xFFFF)), "\\uc0\\u-1 "},
        {QString::fromUtf8("\xF0\x9F\x98\x80"), "\\uc0\\u-10179 \\u-8704 "},
        {"tab\there", "tab\there"},
        {"line\nbreak\r", "line\\uc0\\u10 break\\uc0\\u13 "},
        {"", ""}};
    for (const auto& [text, rtf] : cases)
        EXPECT_EQ(escapeText(text), rtf) << text.toStdString();
}

TEST(RTFUtilities, LinkTargetsTakeTheFieldEscapeThenTheRTFOne)
{
    // A backslash or quotation mark gets the field's backslash; the RTF text
    // escape then doubles every backslash and writes non-ASCII as \u.
    EXPECT_EQ(escapeLinkTarget("http://x/a b?q=1&r=%20"), "http://x/a b?q=1&r=%20");
    // One backslash becomes two for the field and four in the RTF text.
    EXPECT_EQ(escapeLinkTarget("C:\\letters"), "C:\\\\\\\\letters");
    EXPECT_EQ(escapeLinkTarget("say \"hi\""), "say \\\\\"hi\\\\\"");
    EXPECT_EQ(escapeLinkTarget(QString::fromUtf8("Stra\u00dfe{x}")), "Stra\\'DFe\\{x\\}");
    // Undoes the field's escape only; by then the RTF reader has already halved the backslashes.
    EXPECT_EQ(unescapeFieldArgument("C:\\\\letters \\\"q\\\""), "C:\\letters \"q\"");
}

TEST(RTFUtilities, PictureToRTF)
{
    QImage pic(1, 1, QImage::Format_ARGB32);
    pic.fill(Qt::blue);
    const QByteArray rtf = pictureToRTF(pic);
    EXPECT_TRUE(rtf.startsWith("{\\pict \\pngblip \\picw1 \\pich1 89504E470D0A1A0A")) << rtf.constData();
    EXPECT_TRUE(rtf.endsWith('}'));
    // The search starts at the last character of \pich1, so it finds the blank before the hex
    // data; chopped(1) takes off the closing brace.
    const QByteArray hex = rtf.mid(rtf.indexOf(' ', 28) + 1).chopped(1);
    EXPECT_EQ(pictureFromPNG(hexToString(hex)).pixelColor(0, 0), QColor(Qt::blue));
    EXPECT_EQ(pictureToPNG(QImage()), "");
}

// A 48-megapixel photo is within the reader's bound but past Qt's default
// decoding limit of 128 MB (192 MB decoded): it is read, not dropped.
// A photo of 48 million pixels: past the bound on the pixels a picture
// keeps, it is read scaled down to them, its proportions and colour kept
// (Qt's own limit on what it decodes would have lost it whole).
TEST(RTFUtilities, APictureBeyondTheBoundIsReadScaledDownToIt)
{
    // 48 million pixels at 4 bytes each make 192 MB, which is released again below once the PNG
    // has been written.
    QImage photo(8000, 6000, QImage::Format_ARGB32);
    photo.fill(Qt::darkGreen);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(photo.save(&buffer, "PNG", 100));
    photo = QImage();
    const QImage read = pictureFromPNG(png);
    ASSERT_FALSE(read.isNull());
    EXPECT_EQ(read.size(), QSize(2364, 1773));
    // Widened before multiplying, so the product cannot overflow an int whatever size comes back.
    EXPECT_LE(qint64(read.width()) * read.height(), Picture::MaxPixels);
    // The far corner, since indices start at 0; it would differ if the scaled picture were not
    // filled to its edges.
    EXPECT_EQ(read.pixelColor(2363, 1772), QColor(Qt::darkGreen));
}

TEST(RTFStyleRecords, ResetKeepsTheSkipCountAndWhitensTheBackground)
{
    RTFStyleAttributes s;
    EXPECT_EQ(s.backgroundColor, Color{});
    s.bold = s.italic = s.underline = s.useBackgroundColor = true;
    s.scriptLevel = 1;
    s.font = RTFFont{0, "Arial"};
    s.hyperlink = "x";
    s.unicodeSkipCount = 0;
    s.reset();
    EXPECT_FALSE(s.bold || s.italic || s.underline || s.useBackgroundColor);
    EXPECT_EQ(s.scriptLevel, 0);
    EXPECT_EQ(s.font, RTFFont{});
    EXPECT_TRUE(s.hyperlink.isEmpty());
    EXPECT_EQ(s.unicodeSkipCount, 0);
    EXPECT_EQ(s.backgroundColor, Color::RGB(255, 255, 255));
    // Character set 0 is a real one, so a font that names it differs from a font that names none.
    EXPECT_TRUE((RTFFont{0, ""}).hasCharSet());
    EXPECT_FALSE(RTFFont{}.hasCharSet());
}

// A new record starts out as left-aligned, but a reset one has no alignment, which is why the
// reader's logs show q? after \pard.
TEST(RTFStyleRecords, ParagraphResetLeavesAlignmentUndefined)
{
    RTFParagraphAttributes p;
    EXPECT_EQ(p.alignment, RTFAlignment::Left);
    p.tabStops = {1, 2};
    p.pageBreak = true;
    p.leftMargin = 5;
    p.reset();
    EXPECT_EQ(p.alignment, RTFAlignment::Undefined);
    EXPECT_TRUE(p.tabStops.empty());
    EXPECT_FALSE(p.pageBreak);
    EXPECT_EQ(p.leftMargin, 0);
}

TEST(RTFStyleRecords, StyleFromANameDefinesNothing)
{
    RTFParagraphStyle s("Heading 1");
    EXPECT_EQ(s.getStyleName(), "Heading 1");
    EXPECT_EQ(s.getStyleNumber(), 0);
    EXPECT_FALSE(s.bold.isDefined() || s.fontName.isDefined() || s.textColor.isDefined() || s.alignment.isDefined()
                 || s.lineSpacing.isDefined());
    // Setting false is a statement of its own: a style that switches bold off is not the same as
    // one that leaves it alone.
    s.bold.set(false);
    EXPECT_TRUE(s.bold.isDefined());
    EXPECT_FALSE(s.bold.get());
    s.SetStyleName("Other");
    s.setStyleNumber(4);
    EXPECT_FALSE(s.fontSize.isDefined());
}

TEST(RTFStyleRecords, StyleFromAttributesDefinesColoursOnlyWhenUsed)
{
    RTFStyleAttributes a;
    a.bold = true;
    a.font.font = "Arial";
    a.textColor = Color::RGB(1, 2, 3);
    a.characterStyle = 7;
    RTFCharacterStyle s(a);
    EXPECT_TRUE(s.bold.isDefined() && s.fontName.isDefined() && s.fontSize.isDefined() && s.italic.isDefined()
                && s.scriptLevel.isDefined() && s.strikeThrough.isDefined() && s.underline.isDefined());
    EXPECT_FALSE(s.textColor.isDefined() || s.backgroundColor.isDefined());
    // The 7 in characterStyle refers to a style applied to the text and is not taken over as this
    // style's own number.
    EXPECT_EQ(s.getStyleNumber(), 0);
    EXPECT_TRUE(s.getStyleName().isEmpty());
    a.useForegroundColor = true;
    EXPECT_EQ(RTFCharacterStyle(a).textColor.get(), Color::RGB(1, 2, 3));
}

TEST(RTFStyleRecords, FindColorsRegistersDefinedColoursOnce)
{
    RTFColorList colors;
    RTFParagraphStyle s("P");
    s.findColors(colors);
    s.paragraphBackgroundColor.set(Color::RGB(9, 9, 9));
    s.findColors(colors);
    // The paragraph background was set but is not registered by findColors, so the list is still
    // empty.
    EXPECT_EQ(colors.count(), 0);
    s.textColor.set(Color::RGB(1, 1, 1));
    s.backgroundColor.set(Color::RGB(1, 1, 1));
    s.findColors(colors);
    // Text and background share one colour and so share one entry, at index 0.
    ASSERT_EQ(colors.count(), 1);
    EXPECT_EQ(colors.color(0), Color::RGB(1, 1, 1));
}

} // namespace
