#include "text/Check.h"

#include "framework/core/TextFunctions.h"

#include <cmath>

double Check::AmountValue(const QString& text)
{
    QString digits;
    digits.reserve(text.size());
    for (const QChar ch : text) {
        if (ch != QLatin1Char(',') && ch != QChar(0x201A) && ch != QLatin1Char(' '))
            digits += ch;
    }
    return Val(digits);
}

qint64 Check::AmountCents(const QString& text)
{
    const double amount = AmountValue(text);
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
