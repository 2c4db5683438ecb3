#include "framework/core/TextCodec.h"

#include <QHash>
#include <QStringDecoder>
#include <QStringEncoder>

#include <array>
#include <memory>

namespace {

// Apple's Mac OS Roman, bytes 0x80 to 0xFF (0xDB the euro sign, 0xF0 the
// Apple logo in the private use area). Our own table keeps the mapping the
// same on every machine.
constexpr std::array<char16_t, 128> MacRomanHigh = {
    0x00C4, 0x00C5, 0x00C7, 0x00C9, 0x00D1, 0x00D6, 0x00DC, 0x00E1, // 80
    0x00E0, 0x00E2, 0x00E4, 0x00E3, 0x00E5, 0x00E7, 0x00E9, 0x00E8, // 88
    0x00EA, 0x00EB, 0x00ED, 0x00EC, 0x00EE, 0x00EF, 0x00F1, 0x00F3, // 90
    0x00F2, 0x00F4, 0x00F6, 0x00F5, 0x00FA, 0x00F9, 0x00FB, 0x00FC, // 98
    0x2020, 0x00B0, 0x00A2, 0x00A3, 0x00A7, 0x2022, 0x00B6, 0x00DF, // A0
    0x00AE, 0x00A9, 0x2122, 0x00B4, 0x00A8, 0x2260, 0x00C6, 0x00D8, // A8
    0x221E, 0x00B1, 0x2264, 0x2265, 0x00A5, 0x00B5, 0x2202, 0x2211, // B0
    0x220F, 0x03C0, 0x222B, 0x00AA, 0x00BA, 0x03A9, 0x00E6, 0x00F8, // B8
    0x00BF, 0x00A1, 0x00AC, 0x221A, 0x0192, 0x2248, 0x2206, 0x00AB, // C0
    0x00BB, 0x2026, 0x00A0, 0x00C0, 0x00C3, 0x00D5, 0x0152, 0x0153, // C8
    0x2013, 0x2014, 0x201C, 0x201D, 0x2018, 0x2019, 0x00F7, 0x25CA, // D0
    0x00FF, 0x0178, 0x2044, 0x20AC, 0x2039, 0x203A, 0xFB01, 0xFB02, // D8
    0x2021, 0x00B7, 0x201A, 0x201E, 0x2030, 0x00C2, 0x00CA, 0x00C1, // E0
    0x00CB, 0x00C8, 0x00CD, 0x00CE, 0x00CF, 0x00CC, 0x00D3, 0x00D4, // E8
    0xF8FF, 0x00D2, 0x00DA, 0x00DB, 0x00D9, 0x0131, 0x02C6, 0x02DC, // F0
    0x00AF, 0x02D8, 0x02D9, 0x02DA, 0x00B8, 0x02DD, 0x02DB, 0x02C7, // F8
};

const QHash<char16_t, char>& MacRomanReverse()
{
    static const QHash<char16_t, char> reverse = [] {
        QHash<char16_t, char> table;
        for (size_t i = 0; i < MacRomanHigh.size(); ++i)
            table.insert(MacRomanHigh[i], char(0x80 + i));
        return table;
    }();
    return reverse;
}

QString DecodeMacRoman(const QByteArray& bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char b : bytes) {
        const auto byte = static_cast<unsigned char>(b);
        *out++ = QChar(byte < 0x80 ? char16_t(byte) : MacRomanHigh[byte - 0x80]);
    }
    return text;
}

// Encodes by a per-character lookup; a character without a byte is "?",
// a surrogate pair counting as one character.
template <typename Lookup>
QByteArray EncodeSingleByte(const QString& text, Lookup lookup)
{
    QByteArray bytes(text.size(), Qt::Uninitialized);
    char* out = bytes.data();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            *out++ = '?';
            ++i;
            continue;
        }
        *out++ = lookup(c.unicode());
    }
    bytes.truncate(out - bytes.data());
    return bytes;
}

QByteArray EncodeMacRoman(const QString& text)
{
    const auto& reverse = MacRomanReverse();
    return EncodeSingleByte(text, [&reverse](char16_t u) {
        return u < 0x80 ? char(u) : reverse.value(u, '?');
    });
}

QString DecodeAscii(const QByteArray& bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char b : bytes)
        *out++ = static_cast<unsigned char>(b) < 0x80 ? QChar(char16_t(b)) : QChar(QChar::ReplacementCharacter);
    return text;
}

// Each call converts a whole text: a character cut off at the end is an
// invalid one, not one to be continued by a later call.
constexpr QStringConverter::Flags Whole = QStringConverter::Flag::Stateless;

struct Info
{
    TextEncoding encoding;
    const char* name;
    int codePage;
};

constexpr Info Encodings[] = {
    {TextEncoding::UTF8, "UTF-8", 65001},
    {TextEncoding::UTF16LE, "UTF-16LE", 1200},
    {TextEncoding::UTF16BE, "UTF-16BE", 1201},
    {TextEncoding::ASCII, "US-ASCII", 20127},
    {TextEncoding::Latin1, "ISO-8859-1", 28591},
    {TextEncoding::MacRoman, "macintosh", 10000},
    {TextEncoding::MacGreek, "x-mac-greek", 10006},
    {TextEncoding::MacCyrillic, "x-mac-cyrillic", 10007},
    {TextEncoding::MacCentralEurRoman, "x-mac-centraleurroman", 10029},
    {TextEncoding::MacTurkish, "x-mac-turkish", 10081},
    {TextEncoding::Windows1250, "windows-1250", 1250},
    {TextEncoding::Windows1251, "windows-1251", 1251},
    {TextEncoding::Windows1252, "windows-1252", 1252},
    {TextEncoding::Windows1253, "windows-1253", 1253},
    {TextEncoding::Windows1254, "windows-1254", 1254},
    {TextEncoding::Windows1255, "windows-1255", 1255},
    {TextEncoding::Windows1256, "windows-1256", 1256},
    {TextEncoding::Windows1257, "windows-1257", 1257},
    {TextEncoding::Windows1258, "windows-1258", 1258},
    {TextEncoding::Windows874, "windows-874", 874},
    {TextEncoding::ShiftJIS, "Shift_JIS", 932},
    {TextEncoding::GBK, "GBK", 936},
    {TextEncoding::Korean, "windows-949", 949},
    {TextEncoding::Big5, "Big5", 950},
    {TextEncoding::IBM437, "IBM437", 437},
    {TextEncoding::IBM850, "IBM850", 850},
};

const Info& InfoOf(TextEncoding encoding)
{
    for (const Info& info : Encodings)
        if (info.encoding == encoding)
            return info;
    return Encodings[0];
}

std::optional<QStringConverter::Encoding> BuiltIn(TextEncoding encoding)
{
    switch (encoding) {
    case TextEncoding::UTF8: return QStringConverter::Utf8;
    case TextEncoding::UTF16LE: return QStringConverter::Utf16LE;
    case TextEncoding::UTF16BE: return QStringConverter::Utf16BE;
    case TextEncoding::Latin1: return QStringConverter::Latin1;
    default: return std::nullopt;
    }
}

} // namespace

QString TextCodec::DecodeUTF8Else(const QByteArray& bytes, TextEncoding fallback)
{
    // A byte-order mark stays in the text, as U+FEFF, so that what was read
    // is written back unchanged.
    QStringDecoder utf8(QStringConverter::Utf8, Whole | QStringConverter::Flag::ConvertInitialBom);
    const QString text = utf8.decode(bytes);
    return utf8.hasError() ? Decode(bytes, fallback) : text;
}

std::optional<TextEncoding> TextCodec::MarkedUTF16(const QByteArray& bytes)
{
    if (bytes.startsWith("\xFF\xFE"))
        return TextEncoding::UTF16LE;
    if (bytes.startsWith("\xFE\xFF"))
        return TextEncoding::UTF16BE;
    return std::nullopt;
}

QString TextCodec::Decode(const QByteArray& bytes, TextEncoding encoding)
{
    if (encoding == TextEncoding::MacRoman)
        return DecodeMacRoman(bytes);
    if (encoding == TextEncoding::ASCII)
        return DecodeAscii(bytes);
    if (const auto builtIn = BuiltIn(encoding)) {
        QStringDecoder decoder(*builtIn, Whole);
        return decoder.decode(bytes);
    }
    QStringDecoder decoder(InfoOf(encoding).name, Whole);
    if (!decoder.isValid())
        return DecodeAscii(bytes);
    // The ICU converters keep a lead byte cut off at the end for a later
    // call. A line feed, which is never a trail byte in these ASCII-based
    // encodings, makes such a byte invalid; it is removed again afterwards.
    QString text = decoder.decode(bytes + '\n');
    text.chop(1);
    // ICU marks an illegal sequence with U+001A rather than U+FFFD.
    if (decoder.hasError() && !bytes.contains('\x1A'))
        text.replace(QChar(0x1A), QChar(QChar::ReplacementCharacter));
    return text;
}

QByteArray TextCodec::Encode(const QString& text, TextEncoding encoding)
{
    if (encoding == TextEncoding::MacRoman)
        return EncodeMacRoman(text);
    if (encoding == TextEncoding::ASCII)
        return EncodeSingleByte(text, [](char16_t u) { return u < 0x80 ? char(u) : '?'; });
    if (encoding == TextEncoding::Latin1)
        return EncodeSingleByte(text, [](char16_t u) { return u < 0x100 ? char(u) : '?'; });
    if (const auto builtIn = BuiltIn(encoding)) {
        QStringEncoder encoder(*builtIn, Whole);
        return encoder.encode(text);
    }
    QStringEncoder encoder(InfoOf(encoding).name, Whole);
    if (!encoder.isValid())
        return Encode(text, TextEncoding::ASCII);
    QByteArray bytes = encoder.encode(text);
    if (!encoder.hasError())
        return bytes;
    // ICU's substitute differs by encoding (0x1A, 0x7F, 0xFCFC ...): encode
    // character by character so that each unmappable one becomes "?".
    // The error flag stays set, so a fresh encoder follows each failure.
    bytes.clear();
    auto single = std::make_unique<QStringEncoder>(InfoOf(encoding).name, Whole);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QByteArray one = single->encode(QStringView(text).mid(i, length));
        if (single->hasError()) {
            bytes += '?';
            single = std::make_unique<QStringEncoder>(InfoOf(encoding).name, Whole);
        } else {
            bytes += one;
        }
        i += length - 1;
    }
    return bytes;
}

std::optional<TextEncoding> TextCodec::ForCodePage(int codePage)
{
    for (const Info& info : Encodings)
        if (info.codePage == codePage)
            return info.encoding;
    return std::nullopt;
}

std::optional<TextEncoding> TextCodec::ForMacBase(int base)
{
    switch (base) {
    case 0: return TextEncoding::MacRoman;
    case 1: return TextEncoding::ShiftJIS;
    case 2: return TextEncoding::Big5;
    case 3: return TextEncoding::Korean;
    case 6: return TextEncoding::MacGreek;
    case 7: return TextEncoding::MacCyrillic;
    case 25: return TextEncoding::GBK;
    case 29: return TextEncoding::MacCentralEurRoman;
    case 35: return TextEncoding::MacTurkish;
    default: return std::nullopt;
    }
}

QString TextCodec::Name(TextEncoding encoding)
{
    return QString::fromLatin1(InfoOf(encoding).name);
}

std::optional<TextEncoding> TextCodec::ForName(const QString& name)
{
    for (const Info& info : Encodings)
        if (name.compare(QLatin1String(info.name), Qt::CaseInsensitive) == 0)
            return info.encoding;
    return std::nullopt;
}
