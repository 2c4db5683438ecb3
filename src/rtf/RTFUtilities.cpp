/*
 * Converts between the program's values and the text of RTF: lengths, control word numbers, hex,
 * escaped text, link targets and pictures. The functions share no state. A picture being written
 * goes through pictureToPNG and then encodedPictureToRTF, which picks the control word by the
 * first bytes and adds the data through stringToHex; a failure on the way comes out as an empty
 * array.
 */
#include "rtf/RTFUtilities.h"
#include "framework/core/TextFunctions.h"
#include "framework/gfx/Picture.h"

#include <QBuffer>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace RTFUtilities {

namespace {

constexpr char HexDigits[] = "0123456789ABCDEF";

void AppendHexByte(QByteArray& out, unsigned char byte)
{
    out += HexDigits[byte >> 4];
    out += HexDigits[byte & 0x0F];
}

} // namespace

bool holdsRightToLeft(const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < 0x0590) // the first right-to-left script, Hebrew
            continue;
        char32_t code = c;
        // A character above U+FFFF takes two units and is judged by its whole code; a half without
        // its partner is looked up alone.
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            code = QChar::surrogateToUcs4(c, text[++i].unicode());
        const QChar::Direction direction = QChar::direction(code);
        if (direction == QChar::DirR || direction == QChar::DirAL)
            return true;
    }
    return false;
}

int32_t inchesToTwips(double inches)
{
    // Rounded, not truncated: a length read from RTF (twips / 1440) must give
    // back the same twips, or it would shrink by one twip on every save.
    return RoundToInt32(inches * TwipsPerInch);
}

double twipsToInches(int32_t twips)
{
    return double(twips) / TwipsPerInch;
}

int32_t parameterValue(std::string_view text)
{
    size_t i = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (negative)
        i = 1;
    int64_t value = 0;
    // One more than the largest int32_t, so that -2147483648 can be read too. The cap after each
    // digit keeps a number of any length from overflowing.
    constexpr int64_t limit = int64_t(std::numeric_limits<int32_t>::max()) + 1;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c < '0' || c > '9')
            break;
        value = value * 10 + (c - '0');
        if (value > limit)
            value = limit;
    }
    if (negative)
        return int32_t(-value);
    // A positive number stops one lower: "2147483648" gives 2147483647. Text without digits gives
    // 0, and "12x" gives 12.
    return int32_t(std::min<int64_t>(value, std::numeric_limits<int32_t>::max()));
}

QByteArray stringToHex(const QByteArray& data)
{
    QByteArray out;
    out.reserve(data.size() * 2);
    for (const char byte : data)
        AppendHexByte(out, static_cast<unsigned char>(byte));
    return out;
}

char hexPairValue(char high, char low)
{
    const int h = HexDigitValue(char16_t(static_cast<unsigned char>(high)));
    // A bad high digit gives byte 0 whatever the low one is; a bad low digit leaves the high one
    // as the value ("4G" gives 4).
    if (h < 0)
        return 0;
    const int l = HexDigitValue(char16_t(static_cast<unsigned char>(low)));
    return char(l < 0 ? h : h * 16 + l);
}

QByteArray hexToString(const QByteArray& hex)
{
    // An odd digit at the end is dropped: five digits give two bytes. A pair that is not hex still
    // takes its byte, so those after it keep their places.
    QByteArray out(hex.size() / 2, Qt::Uninitialized);
    for (qsizetype i = 0; i + 1 < hex.size(); i += 2)
        out[i / 2] = hexPairValue(hex[i], hex[i + 1]);
    return out;
}

QByteArray escapeText(const QString& text)
{
    QByteArray out;
    appendEscapedText(out, text);
    return out;
}

void appendEscapedText(QByteArray& out, const QString& text)
{
    const auto plain = [](char16_t c) {
        return (c >= 0x20 && c < 0x7F && c != '\\' && c != '{' && c != '}') || c == '\t';
    };
    const qsizetype n = text.size();
    // Most text is plain ASCII and goes over as it is, narrowed in place.
    if (std::all_of(text.cbegin(), text.cend(), [&plain](QChar c) { return plain(c.unicode()); })) {
        const qsizetype start = out.size();
        out.resize(start + n);
        char* to = out.data() + start;
        const QChar* from = text.constData();
        for (qsizetype i = 0; i < n; ++i)
            to[i] = char(from[i].unicode());
        return;
    }
    const auto appendUnit = [&out](char16_t unit) {
        // RTF parameters are signed 16-bit: units above 32767 are written negative.
        char digits[8];
        // U+F0B7 is 61623 and is written -3913. The longest number, -32768, takes six of the eight
        // characters.
        const auto end = std::to_chars(digits, digits + sizeof digits, unit > 32767 ? int(unit) - 65536 : int(unit)).ptr;
        out.append(digits, end - digits);
        // The space ends the number and belongs to the control word; without it a digit next in
        // the text would join the number.
        out += ' ';
    };
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = text[i].unicode();
        if (plain(c)) {
            out += char(c);
        } else if (c == '\\' || c == '{' || c == '}') {
            out += '\\';
            out += char(c);
        } else if (c >= 0xA0 && c <= 0xFF) {
            // Windows-1252 and Unicode agree in this range: U+00E9 goes out as \'E9.
            out += "\\'";
            out += HexDigits[c >> 4];
            out += HexDigits[c & 0x0F];
        } else if (QChar::isHighSurrogate(c) && i + 1 < n && text[i + 1].isLowSurrogate()) {
            // One run of two \u words, so that the reader joins the pair again.
            out += "\\uc0\\u";
            appendUnit(c);
            out += "\\u";
            appendUnit(text[++i].unicode());
        } else {
            // Control characters, U+0080 to U+009F (which \'hh would read back
            // as Windows-1252 characters) and everything above U+00FF.
            out += "\\uc0\\u";
            appendUnit(c);
        }
    }
}

void appendSymbolBytes(QByteArray& out, const QString& symbols)
{
    for (const QChar c : symbols) {
        // Only the low byte is kept, U+F0B7 becoming \'B7, so the text must hold nothing but
        // symbol codes.
        out += "\\'";
        AppendHexByte(out, static_cast<unsigned char>(c.unicode() & 0xFF));
    }
}

QByteArray escapeLinkTarget(const QString& target)
{
    QString field;
    field.reserve(target.size() + 8);
    for (const QChar c : target) {
        if (c == QLatin1Char('\\') || c == QLatin1Char('"'))
            field += QLatin1Char('\\');
        field += c;
    }
    // The field's own escapes go in first and RTF's over them: one backslash in the target ends as
    // four.
    return escapeText(field);
}

QString unescapeFieldArgument(const QString& argument)
{
    QString out;
    out.reserve(argument.size());
    for (qsizetype i = 0; i < argument.size(); ++i) {
        // The character after a backslash is taken as it is, so a doubled one gives one; a
        // backslash at the very end stays.
        if (argument[i] == QLatin1Char('\\') && i + 1 < argument.size())
            ++i;
        out += argument[i];
    }
    return out;
}

QByteArray pictureToPNG(const QImage& pic)
{
    if (pic.isNull())
        return {};
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!pic.save(&buffer, "PNG"))
        return {};
    return png;
}

QByteArray pictureToRTF(const QImage& pic)
{
    return pictureToRTF(pic, 0, 0);
}

QByteArray pictureToRTF(const QImage& pic, int32_t goalWidth, int32_t goalHeight)
{
    return encodedPictureToRTF(pictureToPNG(pic), pic.size(), goalWidth, goalHeight);
}

QByteArray encodedPictureToRTF(const QByteArray& encoded, QSize size, int32_t goalWidth, int32_t goalHeight)
{
    const char* blip = encoded.startsWith("\x89PNG\r\n\x1a\n") ? "\\pngblip"
        : encoded.startsWith("\xff\xd8\xff")                   ? "\\jpegblip"
                                                                : nullptr;
    // Data with neither signature gives no picture group, and so does the empty array of a failed
    // pictureToPNG.
    if (!blip)
        return {};
    QByteArray out = "{\\pict " + QByteArray(blip) + " \\picw" + QByteArray::number(size.width()) + " \\pich"
                     + QByteArray::number(size.height()) + " ";
    // A goal size is written only when both sides are positive; the 0, 0 of the short form leaves
    // it out.
    if (goalWidth > 0 && goalHeight > 0)
        out += "\\picwgoal" + QByteArray::number(goalWidth) + " \\pichgoal" + QByteArray::number(goalHeight) + " ";
    out += stringToHex(encoded);
    out += '}';
    return out;
}

QImage pictureFromData(const QByteArray& data)
{
    return Picture::Decode(data);
}

QImage pictureFromPNG(const QByteArray& data)
{
    return pictureFromData(data);
}

QImage pictureFromJPEG(const QByteArray& data)
{
    return pictureFromData(data);
}

} // namespace RTFUtilities
