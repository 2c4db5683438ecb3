#include "framework/core/TextCodec.h"

#include <QSet>
#include <QStringDecoder>
#include "QtPrinters.h"

#include <gtest/gtest.h>

namespace {

QByteArray Bytes(std::initializer_list<unsigned char> values)
{
    QByteArray bytes;
    for (unsigned char v : values)
        bytes += char(v);
    return bytes;
}

} // namespace

TEST(TextCodec, MacRomanMapsBothWays)
{
    struct Case { unsigned char byte; char16_t unicode; };
    const Case cases[] = {
        {0x41, u'A'},    {0x80, 0x00C4}, {0x8E, 0x00E9}, {0xA5, 0x2022}, {0xCA, 0x00A0},
        {0xD2, 0x201C},  {0xD5, 0x2019}, {0xDB, 0x20AC}, {0xDE, 0xFB01}, {0xE2, 0x201A},
        {0xF0, 0xF8FF},  {0xF5, 0x0131}, {0xFF, 0x02C7},
    };
    for (const Case& c : cases) {
        const QByteArray byte(1, char(c.byte));
        EXPECT_EQ(TextCodec::Decode(byte, TextEncoding::MacRoman), QString(QChar(c.unicode))) << int(c.byte);
        EXPECT_EQ(TextCodec::Encode(QString(QChar(c.unicode)), TextEncoding::MacRoman), byte) << int(c.byte);
    }
}

TEST(TextCodec, MacRomanRoundTripsEveryByte)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all += char(b);
    const QString text = TextCodec::Decode(all, TextEncoding::MacRoman);
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(TextCodec::Encode(text, TextEncoding::MacRoman), all);
    // 256 distinct characters: no two bytes share one.
    EXPECT_EQ(QSet<QChar>(text.begin(), text.end()).size(), 256);
}

TEST(TextCodec, UnmappableCharactersEncodeAsQuestionMark)
{
    EXPECT_EQ(TextCodec::Encode(QStringLiteral("a\u0416b"), TextEncoding::MacRoman), QByteArray("a?b"));
    // A character outside the BMP is one character, hence one "?".
    EXPECT_EQ(TextCodec::Encode(QString::fromUtf8("x\xF0\x9F\x98\x80y"), TextEncoding::MacRoman), QByteArray("x?y"));
    EXPECT_EQ(TextCodec::Encode(QStringLiteral("\u00E9"), TextEncoding::ASCII), QByteArray("?"));
    const QString mixed = QString::fromUtf8("a\u0416b\u20AC\xF0\x9F\x98\x80.");
    EXPECT_EQ(TextCodec::Encode(mixed, TextEncoding::Windows1252), QByteArray("a?b\x80?."));
    EXPECT_EQ(TextCodec::Encode(mixed, TextEncoding::IBM437), QByteArray("a?b??."));
    EXPECT_EQ(TextCodec::Encode(mixed, TextEncoding::ShiftJIS), QByteArray("a\x84" "Gb??."));
    EXPECT_EQ(TextCodec::Encode(mixed, TextEncoding::Latin1), QByteArray("a?b??."));
}

TEST(TextCodec, EveryNamedEncodingIsAvailable)
{
    const TextEncoding viaIcu[] = {
        TextEncoding::Windows1250, TextEncoding::Windows1251, TextEncoding::Windows1252,
        TextEncoding::Windows1253, TextEncoding::Windows1254, TextEncoding::Windows1255,
        TextEncoding::Windows1256, TextEncoding::Windows1257, TextEncoding::Windows1258,
        TextEncoding::Windows874,  TextEncoding::ShiftJIS,    TextEncoding::GBK,
        TextEncoding::Korean,      TextEncoding::Big5,        TextEncoding::IBM437,
        TextEncoding::IBM850,      TextEncoding::MacGreek,    TextEncoding::MacCyrillic,
        TextEncoding::MacCentralEurRoman, TextEncoding::MacTurkish,
    };
    for (TextEncoding encoding : viaIcu) {
        const QString name = TextCodec::Name(encoding);
        EXPECT_TRUE(QStringDecoder(name.toLatin1().constData()).isValid()) << qPrintable(name);
        EXPECT_EQ(TextCodec::ForName(name), encoding) << qPrintable(name);
    }
}

TEST(TextCodec, DecodesEachEncodingsCharacteristicBytes)
{
    struct Case { TextEncoding encoding; QByteArray bytes; QString text; };
    const Case cases[] = {
        {TextEncoding::UTF8, "caf\xC3\xA9", QStringLiteral("caf\u00E9")},
        {TextEncoding::Windows1252, Bytes({0x80, 0x93, 0xE9}), QStringLiteral("\u20AC\u201C\u00E9")},
        {TextEncoding::Windows1250, Bytes({0x8A, 0xB9}), QStringLiteral("\u0160\u0105")},
        {TextEncoding::Windows1251, Bytes({0xC0, 0xFF}), QStringLiteral("\u0410\u044F")},
        {TextEncoding::IBM437, Bytes({0x82, 0xC9, 0xE1}), QStringLiteral("\u00E9\u2554\u00DF")},
        {TextEncoding::IBM850, Bytes({0x82, 0x9D, 0xB7}), QStringLiteral("\u00E9\u00D8\u00C0")},
        {TextEncoding::ShiftJIS, Bytes({0x82, 0xA0, 0x93, 0xFA}), QStringLiteral("\u3042\u65E5")},
        {TextEncoding::Korean, Bytes({0xC7, 0xD1, 0xB1, 0xDB}), QStringLiteral("\uD55C\uAE00")},
        {TextEncoding::GBK, Bytes({0xD6, 0xD0}), QStringLiteral("\u4E2D")},
        {TextEncoding::Big5, Bytes({0xA4, 0xA4}), QStringLiteral("\u4E2D")},
        {TextEncoding::Windows874, Bytes({0xA1}), QStringLiteral("\u0E01")},
        {TextEncoding::MacCyrillic, Bytes({0x80, 0xDF}), QStringLiteral("\u0410\u044F")},
        {TextEncoding::MacCentralEurRoman, Bytes({0x81}), QStringLiteral("\u0100")},
        {TextEncoding::Latin1, Bytes({0xE9, 0xFF}), QStringLiteral("\u00E9\u00FF")},
        {TextEncoding::UTF16LE, Bytes({0x41, 0x00, 0xAC, 0x20}), QStringLiteral("A\u20AC")},
        {TextEncoding::UTF16BE, Bytes({0x00, 0x41, 0x20, 0xAC}), QStringLiteral("A\u20AC")},
    };
    for (const Case& c : cases) {
        const QString name = TextCodec::Name(c.encoding);
        EXPECT_EQ(TextCodec::Decode(c.bytes, c.encoding), c.text) << qPrintable(name);
        EXPECT_EQ(TextCodec::Encode(c.text, c.encoding), c.bytes) << qPrintable(name);
    }
}

TEST(TextCodec, InvalidBytesBecomeReplacementCharacters)
{
    const QChar fffd(QChar::ReplacementCharacter);
    EXPECT_EQ(TextCodec::Decode(QByteArray("a\xFF" "b"), TextEncoding::UTF8), QString(u'a') + fffd + u'b');
    EXPECT_EQ(TextCodec::Decode(QByteArray("a\x80"), TextEncoding::ASCII), QString(u'a') + fffd);
    EXPECT_EQ(TextCodec::Decode(QByteArray("a\xC3"), TextEncoding::UTF8), QString(u'a') + fffd);
    // A lead byte of Shift JIS at the very end has no trail byte.
    EXPECT_TRUE(TextCodec::Decode(Bytes({0x41, 0x82}), TextEncoding::ShiftJIS).contains(fffd));
}

TEST(TextCodec, CodePagesNameTheirEncodings)
{
    struct Case { int codePage; std::optional<TextEncoding> encoding; };
    const Case cases[] = {
        {1252, TextEncoding::Windows1252}, {1250, TextEncoding::Windows1250},
        {1258, TextEncoding::Windows1258}, {874, TextEncoding::Windows874},
        {932, TextEncoding::ShiftJIS},     {936, TextEncoding::GBK},
        {949, TextEncoding::Korean},       {950, TextEncoding::Big5},
        {437, TextEncoding::IBM437},       {850, TextEncoding::IBM850},
        {10000, TextEncoding::MacRoman},   {65001, TextEncoding::UTF8},
        {1259, std::nullopt},              {0, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TextCodec::ForCodePage(c.codePage), c.encoding) << c.codePage;
    EXPECT_EQ(TextCodec::ForMacBase(0), TextEncoding::MacRoman);
    EXPECT_EQ(TextCodec::ForMacBase(1), TextEncoding::ShiftJIS);
    EXPECT_EQ(TextCodec::ForMacBase(29), TextEncoding::MacCentralEurRoman);
    EXPECT_EQ(TextCodec::ForMacBase(50), std::nullopt);
}
