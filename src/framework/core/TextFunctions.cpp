#include "framework/core/TextFunctions.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

int InStr(const QString& s, const QString& find)
{
    return InStr(1, s, find);
}

namespace {

int Search(int start, const QString& s, const QString& find, Qt::CaseSensitivity cs)
{
    if (find.isEmpty() || start > s.size())
        return 0;
    const qsizetype from = std::max(start, 1) - 1;
    return int(s.indexOf(find, from, cs) + 1);
}

} // namespace

int InStr(int start, const QString& s, const QString& find)
{
    return Search(start, s, find, Qt::CaseInsensitive);
}

int InStrCase(int start, const QString& s, const QString& find)
{
    return Search(start, s, find, Qt::CaseSensitive);
}

QString Mid(const QString& s, int start)
{
    return s.mid(std::max(start, 1) - 1);
}

QString Mid(const QString& s, int start, int length)
{
    if (length < 0)
        return Mid(s, start);
    return s.mid(std::max(start, 1) - 1, length);
}

QString Left(const QString& s, int count)
{
    return s.left(std::max(count, 0));
}

QString Right(const QString& s, int count)
{
    return s.right(std::max(count, 0));
}

int Len(const QString& s)
{
    return int(s.size());
}

QStringList Split(const QString& s, const QString& separator)
{
    if (separator.isEmpty())
        return QStringList{s};
    return s.split(separator, Qt::KeepEmptyParts, Qt::CaseInsensitive);
}

QString Join(const QStringList& parts, const QString& separator)
{
    return parts.join(separator);
}

QString NthField(const QString& s, const QString& separator, int n)
{
    if (n < 1)
        return QString();
    if (separator.isEmpty())
        return n == 1 ? s : QString();
    qsizetype begin = 0;
    for (int field = 1; field < n; ++field) {
        const qsizetype found = s.indexOf(separator, begin, Qt::CaseInsensitive);
        if (found < 0)
            return QString();
        begin = found + separator.size();
    }
    const qsizetype end = s.indexOf(separator, begin, Qt::CaseInsensitive);
    return end < 0 ? s.mid(begin) : s.mid(begin, end - begin);
}

int CountFields(const QString& s, const QString& separator)
{
    if (separator.isEmpty())
        return 1;
    return int(s.count(separator, Qt::CaseInsensitive)) + 1;
}

QString ReplaceAll(const QString& s, const QString& find, const QString& replacement)
{
    if (find.isEmpty())
        return s;
    QString result = s;
    return result.replace(find, replacement, Qt::CaseInsensitive);
}

QString Replace(const QString& s, const QString& find, const QString& replacement)
{
    if (find.isEmpty())
        return s;
    const qsizetype found = s.indexOf(find, 0, Qt::CaseInsensitive);
    if (found < 0)
        return s;
    QString result = s;
    return result.replace(found, find.size(), replacement);
}

QString Titlecase(const QString& s)
{
    QString result = s.toLower();
    bool wordStart = true;
    for (QChar& c : result) {
        if (c.isLetterOrNumber()) {
            if (wordStart)
                c = c.toUpper();
            wordStart = false;
        } else if (c != QLatin1Char('\'') && c != QChar(0x2019)) {
            wordStart = true;
        }
    }
    return result;
}

QString Uppercase(const QString& s)
{
    return s.toUpper();
}

QString Lowercase(const QString& s)
{
    return s.toLower();
}

QString Trim(const QString& s)
{
    return s.trimmed();
}

QString LTrim(const QString& s)
{
    qsizetype i = 0;
    while (i < s.size() && s.at(i).isSpace())
        ++i;
    return s.mid(i);
}

QString RTrim(const QString& s)
{
    qsizetype n = s.size();
    while (n > 0 && s.at(n - 1).isSpace())
        --n;
    return s.left(n);
}

QString Chr(uint32_t codePoint)
{
    const char32_t c = codePoint;
    return QString::fromUcs4(&c, 1);
}

int Asc(const QString& s)
{
    if (s.isEmpty())
        return 0;
    if (s.size() > 1 && s.at(0).isHighSurrogate() && s.at(1).isLowSurrogate())
        return int(QChar::surrogateToUcs4(s.at(0), s.at(1)));
    return s.at(0).unicode();
}

int HexDigitValue(char16_t c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

QString ReplaceLineEndings(const QString& s, const QString& lineEnding)
{
    QString result;
    result.reserve(s.size());
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s.at(i);
        if (c == QLatin1Char('\r')) {
            if (i + 1 < s.size() && s.at(i + 1) == QLatin1Char('\n'))
                ++i;
            result += lineEnding;
        } else if (c == QLatin1Char('\n')) {
            result += lineEnding;
        } else {
            result += c;
        }
    }
    return result;
}

namespace {

bool IsDigit(QChar c, int base)
{
    const char16_t u = c.unicode();
    if (base == 16)
        return (u >= '0' && u <= '9') || (u >= 'a' && u <= 'f') || (u >= 'A' && u <= 'F');
    return u >= '0' && u < char16_t('0' + base);
}

double ValOfPrefixed(QStringView s, qsizetype i, int base, bool negative)
{
    uint64_t value = 0;
    for (; i < s.size() && IsDigit(s.at(i), base); ++i) {
        const char16_t c = s.at(i).toLower().unicode();
        value = value * uint64_t(base) + uint64_t(c <= '9' ? c - '0' : c - 'a' + 10);
    }
    // The framework reads &h literals as 64-bit two's complement patterns.
    const double result = double(int64_t(value));
    return negative ? -result : result;
}

} // namespace

double Val(const QString& s)
{
    return Val(QStringView(s));
}

double Val(QStringView s)
{
    qsizetype i = 0;
    while (i < s.size() && s.at(i).isSpace())
        ++i;
    bool negative = false;
    if (i < s.size() && (s.at(i) == QLatin1Char('-') || s.at(i) == QLatin1Char('+'))) {
        negative = s.at(i) == QLatin1Char('-');
        ++i;
    }
    if (i + 1 < s.size() && s.at(i) == QLatin1Char('&')) {
        const char16_t kind = s.at(i + 1).toLower().unicode();
        if (kind == 'h')
            return ValOfPrefixed(s, i + 2, 16, negative);
        if (kind == 'o')
            return ValOfPrefixed(s, i + 2, 8, negative);
        if (kind == 'b')
            return ValOfPrefixed(s, i + 2, 2, negative);
    }
    // A whole number of a few digits, the most common, is read at once.
    int64_t whole = 0;
    qsizetype j = i;
    for (; j < s.size() && j - i < 15 && IsDigit(s.at(j), 10); ++j)
        whole = whole * 10 + (s.at(j).unicode() - '0');
    const auto endsWhole = [&] {
        const char16_t c = s.at(j).unicode();
        return c != '.' && c != 'e' && c != 'E' && !IsDigit(s.at(j), 10);
    };
    if (j > i && (j == s.size() || endsWhole()))
        return negative ? -double(whole) : double(whole);
    std::string number;
    auto takeDigits = [&] {
        qsizetype taken = 0;
        for (; i < s.size() && IsDigit(s.at(i), 10); ++i, ++taken)
            number += char(s.at(i).unicode());
        return taken;
    };
    qsizetype digits = takeDigits();
    if (i < s.size() && s.at(i) == QLatin1Char('.')) {
        number += '.';
        ++i;
        digits += takeDigits();
    }
    if (digits == 0)
        return 0;
    if (i < s.size() && (s.at(i) == QLatin1Char('e') || s.at(i) == QLatin1Char('E'))) {
        qsizetype j = i + 1;
        std::string exponent = "e";
        if (j < s.size() && (s.at(j) == QLatin1Char('-') || s.at(j) == QLatin1Char('+')))
            exponent += char(s.at(j++).unicode());
        if (j < s.size() && IsDigit(s.at(j), 10)) {
            number += exponent;
            i = j;
            takeDigits();
        }
    }
    double value = 0;
    const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        const bool tiny = number.find("e-") != std::string::npos;
        value = tiny ? 0.0 : std::numeric_limits<double>::infinity();
    }
    return negative ? -value : value;
}

double CDbl(const QString& s)
{
    return Val(s);
}

QString Str(double value)
{
    if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 1e15)
        return QString::number(int64_t(value));
    if (std::isnan(value))
        return QStringLiteral("NaN");
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value,
                                      std::chars_format::general, 7);
    return QString::fromLatin1(buffer, result.ptr - buffer);
}

namespace {

// The decimal digits of |value| rounded half away from zero to `places`
// decimals: the integer digits without leading zeros ("" for 0) and exactly
// `places` fraction digits.
std::pair<std::string, std::string> RoundedDigits(double value, int places)
{
    // Enough extra digits that a tie in the binary value is seen as a tie.
    constexpr int guard = 25;
    std::string text(400 + places + guard, '\0');
    const auto result = std::to_chars(text.data(), text.data() + text.size(), std::fabs(value),
                                      std::chars_format::fixed, places + guard);
    text.resize(size_t(result.ptr - text.data()));
    const size_t point = text.find('.');
    std::string integer = text.substr(0, point);
    std::string fraction = text.substr(point + 1, size_t(places));
    const bool roundUp = text[point + 1 + size_t(places)] >= '5';
    if (roundUp) {
        std::string all = integer + fraction;
        int k = int(all.size()) - 1;
        while (k >= 0 && all[size_t(k)] == '9')
            all[size_t(k--)] = '0';
        if (k < 0)
            all.insert(all.begin(), '1');
        else
            ++all[size_t(k)];
        integer = all.substr(0, all.size() - size_t(places));
        fraction = all.substr(all.size() - size_t(places));
    }
    const size_t firstNonZero = integer.find_first_not_of('0');
    integer = firstNonZero == std::string::npos ? std::string() : integer.substr(firstNonZero);
    return {integer, fraction};
}

struct Section
{
    QString text;
    bool explicitSign = false; // '+' or '-' appears
};

QList<Section> SplitSections(const QString& pattern)
{
    QList<Section> sections(1);
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i);
        if (c == QLatin1Char('\\') && i + 1 < pattern.size()) {
            sections.last().text += c;
            sections.last().text += pattern.at(++i);
        } else if (c == QLatin1Char(';')) {
            sections.append(Section());
        } else {
            if (c == QLatin1Char('+') || c == QLatin1Char('-'))
                sections.last().explicitSign = true;
            sections.last().text += c;
        }
    }
    return sections;
}

QString FormatSection(double value, const Section& section, bool showMinus)
{
    const QString& pattern = section.text;
    int integerZeros = 0;
    bool grouping = false;
    bool seenPoint = false;
    QString fractionPlaces; // '#' and '0' after the point, in order
    bool percent = false;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i);
        if (c == QLatin1Char('\\')) {
            ++i;
        } else if (c == QLatin1Char('.') && !seenPoint) {
            seenPoint = true;
        } else if (c == QLatin1Char('#') || c == QLatin1Char('0')) {
            if (seenPoint)
                fractionPlaces += c;
            else if (c == QLatin1Char('0'))
                ++integerZeros;
        } else if (c == QLatin1Char(',') && !seenPoint) {
            grouping = true;
        } else if (c == QLatin1Char('%')) {
            percent = true;
        }
    }
    if (percent)
        value *= 100;
    auto [integer, fraction] = RoundedDigits(value, int(fractionPlaces.size()));
    const bool negative = value < 0 && (!integer.empty() || fraction.find_first_not_of('0') != std::string::npos);
    while (int(integer.size()) < integerZeros)
        integer.insert(integer.begin(), '0');
    // Optional fraction places drop their trailing zeros.
    while (!fraction.empty() && fractionPlaces.at(qsizetype(fraction.size()) - 1) == QLatin1Char('#')
           && fraction.back() == '0')
        fraction.pop_back();
    QString integerText = QString::fromLatin1(integer.data(), qsizetype(integer.size()));
    if (grouping)
        for (qsizetype at = integerText.size() - 3; at > 0; at -= 3)
            integerText.insert(at, QLatin1Char(','));

    QString out;
    bool integerWritten = false;
    bool pointWritten = false;
    qsizetype fractionIndex = 0;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i);
        if (c == QLatin1Char('\\')) {
            if (++i < pattern.size())
                out += pattern.at(i);
        } else if (!pointWritten && (c == QLatin1Char('#') || c == QLatin1Char('0') || c == QLatin1Char(','))) {
            if (!integerWritten)
                out += integerText;
            integerWritten = true;
        } else if (c == QLatin1Char('.') && !pointWritten) {
            out += c;
            pointWritten = true;
        } else if (pointWritten && (c == QLatin1Char('#') || c == QLatin1Char('0'))) {
            if (fractionIndex < qsizetype(fraction.size()))
                out += QLatin1Char(fraction[size_t(fractionIndex)]);
            ++fractionIndex;
        } else if (c == QLatin1Char('+')) {
            out += negative ? QLatin1Char('-') : QLatin1Char('+');
        } else if (c == QLatin1Char('-')) {
            if (negative)
                out += QLatin1Char('-');
        } else {
            out += c;
        }
    }
    if (negative && showMinus && !section.explicitSign)
        out.prepend(QLatin1Char('-'));
    return out;
}

} // namespace

QString Format(double value, const QString& pattern)
{
    if (!std::isfinite(value))
        return Str(value);
    const QList<Section> sections = SplitSections(pattern);
    if (value < 0 && sections.size() > 1)
        return FormatSection(-value, sections.at(1), false);
    if (value == 0 && sections.size() > 2)
        return FormatSection(0, sections.at(2), false);
    return FormatSection(value, sections.at(0), true);
}

int StrComp(const QString& a, const QString& b, int mode)
{
    const int c = QString::compare(a, b, mode == 0 ? Qt::CaseSensitive : Qt::CaseInsensitive);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

bool TextEquals(const QString& a, const QString& b)
{
    return QString::compare(a, b, Qt::CaseInsensitive) == 0;
}

namespace {
template <typename T>
T Truncate(double value)
{
    if (std::isnan(value))
        return 0;
    if (value >= double(std::numeric_limits<T>::max()))
        return std::numeric_limits<T>::max();
    if (value <= double(std::numeric_limits<T>::min()))
        return std::numeric_limits<T>::min();
    return T(value);
}
} // namespace

int32_t ToInt32(double value)
{
    return Truncate<int32_t>(value);
}

int64_t ToInt64(double value)
{
    return Truncate<int64_t>(value);
}

int32_t RoundToInt32(double value)
{
    return ToInt32(std::round(value));
}

QString Hex(int64_t value)
{
    return QString::number(uint64_t(value), 16).toUpper();
}

QString Bin(int64_t value)
{
    return QString::number(uint64_t(value), 2);
}

UnchangedEnds EditEnds(const QString& before, const QString& after)
{
    UnchangedEnds ends;
    const qsizetype shorter = std::min(before.size(), after.size());
    while (ends.head < shorter && before[ends.head] == after[ends.head])
        ++ends.head;
    while (ends.tail < shorter - ends.head
           && before[before.size() - 1 - ends.tail] == after[after.size() - 1 - ends.tail])
        ++ends.tail;
    return ends;
}
