#include "register/AmountText.h"

#include "framework/core/TextFunctions.h"

namespace AmountText {

double Value(const QString& text)
{
    QString digits;
    digits.reserve(text.size());
    for (const QChar ch : text) {
        if (ch != QLatin1Char(',') && ch != QChar(0x201A) && ch != QLatin1Char(' '))
            digits += ch;
    }
    return Val(digits);
}

QString Signed(double value)
{
    return Format(value, QStringLiteral("+###.00"));
}

QString Plain(double value)
{
    return Format(value, QStringLiteral("###.00"));
}

} // namespace AmountText
