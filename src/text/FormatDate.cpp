/*
 * Builds a date's text from zero-padded parts, arranged by the order word. Both public functions
 * go through Written and differ only in the shortYear flag.
 */
#include "text/FormatDate.h"

namespace TextModule {

namespace {

QString Digits(int value, int width)
{
    // A number with more digits than the width is kept whole, not cut.
    return QString::number(value).rightJustified(width, '0');
}

QString Written(const Date& d, const QString& order, const QString& s, bool shortYear)
{
    const QString mm = Digits(d.Month(), 2);
    const QString dd = Digits(d.Day(), 2);
    const QString yyyy = Digits(d.Year(), 4);
    // The last two digits of the padded year: 2024 gives "24", and 2005 gives "05".
    const QString year = shortYear ? yyyy.right(2) : yyyy;

    if (order.compare(QLatin1String("MDY"), Qt::CaseInsensitive) == 0)
        return mm + s + dd + s + year;
    if (order.compare(QLatin1String("DMY"), Qt::CaseInsensitive) == 0)
        return dd + s + mm + s + year;
    if (order.compare(QLatin1String("YMD"), Qt::CaseInsensitive) == 0)
        return yyyy + s + mm + s + dd;
    return {};
}

} // namespace

QString FormatDate(const Date& date, const QString& order, const QString& separator)
{
    return Written(date, order, separator, false);
}

QString FormatDateShortYear(const Date& date, const QString& order, const QString& separator)
{
    return Written(date, order, separator, true);
}

} // namespace TextModule
