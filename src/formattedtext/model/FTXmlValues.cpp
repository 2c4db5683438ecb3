/*
 * Turns the attribute texts of the XML form into numbers, booleans, colours and bytes, and carries
 * the host's tags in and out. The read functions look a value up by name and pass it to the
 * matching conversion, so the checks stand in one place. Base64 goes through a quick decoder first
 * and to Qt when that one refuses the text.
 */
#include "formattedtext/model/FTXmlValues.h"

#include "formattedtext/model/FTBase.h"
#include "formattedtext/model/FTHost.h"
#include "formattedtext/model/FTNumeric.h"
#include "formattedtext/model/FTUtilities.h"
#include "framework/core/TextFunctions.h"
#include "framework/core/XmlAttributes.h"
#include "framework/core/XmlWriter.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace FTXmlValues {

double toReal(QStringView value)
{
    const double number = Val(value);
    // Done before any clamping, as std::clamp would let a NaN through.
    return std::isfinite(number) ? number : 0.0;
}

double toReal(QStringView value, double lowest, double highest)
{
    // An unreadable value is 0 before it is clamped, so within 1 to 10 it reads as 1. The lowest
    // must not exceed the highest.
    return std::clamp(toReal(value), lowest, highest);
}

int32_t toInt(QStringView value)
{
    return FTNumeric::toInt32(toReal(value));
}

bool toBool(QStringView value)
{
    return FTUtilities::stringToBoolean(value);
}

Color toColor(QStringView value, const Color& absent)
{
    return FTUtilities::stringToColor(value, absent);
}

double readReal(const XmlAttributes& attributes, QStringView name)
{
    return toReal(attributes.Value(name));
}

double readReal(const XmlAttributes& attributes, QStringView name, double lowest, double highest)
{
    return toReal(attributes.Value(name), lowest, highest);
}

int32_t readInt(const XmlAttributes& attributes, QStringView name)
{
    return toInt(attributes.Value(name));
}

bool readBool(const XmlAttributes& attributes, QStringView name)
{
    return toBool(attributes.Value(name));
}

Color readColor(const XmlAttributes& attributes, QStringView name, const Color& absent)
{
    return toColor(attributes.Value(name), absent);
}

namespace {

// Both markers are negative, so a single OR over four digits shows whether one of them is no
// digit.
constexpr signed char NoDigit = -1;
constexpr signed char Padding = -2;

// The six bits each character of the Base64 alphabet stands for.
constexpr std::array<signed char, 128> base64Digits = [] {
    std::array<signed char, 128> digits{};
    digits.fill(NoDigit);
    for (size_t i = 0; i < 26; ++i) {
        digits['A' + i] = static_cast<signed char>(i);
        digits['a' + i] = static_cast<signed char>(26 + i);
    }
    for (size_t i = 0; i < 10; ++i)
        digits['0' + i] = static_cast<signed char>(52 + i);
    digits[size_t('+')] = 62;
    digits[size_t('/')] = 63;
    digits[size_t('=')] = Padding;
    return digits;
}();

int base64Digit(char16_t c)
{
    return c < 128 ? base64Digits[c] : NoDigit;
}

// Base64 in groups of four characters, the last padded with "=" where it
// holds fewer than three bytes, as the form writes it: decoded from the
// text where it stands, a run's text at a time. False for any other text.
bool decodeGroups(QStringView text, QByteArray& out)
{
    if (text.size() % 4 != 0)
        return false;
    // Three bytes a group is the most the text can give; truncate below cuts off what a padded
    // group leaves unused.
    out.resize(text.size() / 4 * 3);
    char* to = out.data();
    const char16_t* at = text.utf16();
    const char16_t* last = at + text.size();
    for (; at < last; at += 4) {
        const int a = base64Digit(at[0]);
        const int b = base64Digit(at[1]);
        const int c = base64Digit(at[2]);
        const int d = base64Digit(at[3]);
        // Four times six bits make three bytes: "TWFu" is 19, 22, 5, 46 and gives 77, 97, 110. The
        // cast to char drops the bits above the eighth.
        if ((a | b | c | d) >= 0) {
            *to++ = char((a << 2) | (b >> 4));
            *to++ = char((b << 4) | (c >> 2));
            *to++ = char((c << 6) | d);
            continue;
        }
        // Padding is taken in the last group alone, as one or two "=" at its end: "TWE=" gives two
        // bytes, "TQ==" one.
        if (at + 4 != last || a < 0 || b < 0 || d != Padding || (c < 0 && c != Padding))
            return false;
        *to++ = char((a << 2) | (b >> 4));
        if (c >= 0)
            *to++ = char((b << 4) | (c >> 2));
    }
    out.truncate(to - out.constData());
    return true;
}

} // namespace

QByteArray decodeBase64(QStringView text)
{
    QByteArray bytes;
    // After a refusal bytes may be partly filled, so it is left behind and Qt's own result is
    // returned.
    if (decodeGroups(text, bytes))
        return bytes;
    // Anything else as Qt reads Base64 strictly (it takes a text without
    // its padding, say).
    auto result = QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    // Text that fails gives an empty array, which a caller cannot tell from empty text.
    return result ? *result : QByteArray();
}

void writeTag(FTBase& object, XmlWriter& writer)
{
    QString tag = object.getXMLTagData();
    // No attribute is written for an empty tag; readTag finds the value empty then and does not
    // call the host.
    if (!tag.isEmpty())
        writer.WriteAttribute(u"tg", tag);
}

void readTag(FTBase& object, QStringView tag)
{
    if (!tag.isEmpty() && object.parentControl)
        object.parentControl->callXmlDecodeTag(tag.toString(), &object);
}

} // namespace FTXmlValues
