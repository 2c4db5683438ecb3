/*
 * Turns typed amount text into a number, then into whole cents, and turns cents back into display
 * text. AmountCents builds on AmountValue, so both follow one parsing rule, and AmountText goes
 * the other way through Amount. For example, "1,234.50" is read as 1234.5 and held as 123450
 * cents.
 */
#include "text/Check.h"

#include "framework/core/TextFunctions.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

double Check::AmountValue(const QString& text)
{
    // A sign, digits and one point, nothing else: "1e5" is 1, never
    // 100,000, and "&h10" no number at all, so that a slip of a key cannot
    // change an amount's size.
    std::string number;
    number.reserve(size_t(text.size()));
    bool point = false;
    for (const QChar ch : text) {
        if (ch == QLatin1Char(',') || ch == QChar(0x201A) || ch == QLatin1Char(' '))
            continue;
        const char16_t c = ch.unicode();
        const bool sign = number.empty() && (c == u'-' || c == u'+');
        const bool firstPoint = c == u'.' && !point;
        if (!sign && !firstPoint && (c < u'0' || c > u'9'))
            break;
        point = point || firstPoint;
        number += char(c);
    }
    const char* first = number.data();
    const char* last = first + number.size();
    const bool negative = first != last && *first == '-';
    // std::from_chars takes no leading plus, so the sign is stepped over here and a minus is put
    // back at the return.
    if (first != last && (*first == '-' || *first == '+'))
        ++first;
    double value = 0;
    const auto read = std::from_chars(first, last, value, std::chars_format::fixed);
    if (read.ec == std::errc::result_out_of_range)
        value = std::numeric_limits<double>::infinity();
    else if (read.ec != std::errc())
        value = 0;
    return negative ? -value : value;
}

qint64 Check::AmountCents(const QString& text)
{
    const double amount = AmountValue(text);
    // Below 1e13 the product with 100 stays under 1e15, where a double still holds every whole
    // number and qint64 has ample room.
    if (!std::isfinite(amount) || std::fabs(amount) >= 1e13)
        return 0;
    return std::llround(amount * 100.0);
}

QString Check::AmountText() const
{
    return Format(Amount(), QStringLiteral("###,###.00"));
}

qint64 Check::NumberValue() const
{
    return ToInt64(Val(number));
}
