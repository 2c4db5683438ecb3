#include "text/FormatDate.h"

#include "app/ModuleGlobals.h"

namespace ModuleGlobals {

namespace {

QString Preference(const QString& key, const QString& fallback)
{
    return Prefs ? Prefs->Lookup(key, fallback) : fallback;
}

QString Digits(int value, int width)
{
    return QString::number(value).rightJustified(width, '0');
}

QString Written(const std::optional<Date>& date, bool shortYear)
{
    const Date d = date.value_or(Date::Now());
    const QString order = Preference(QStringLiteral("DateFormat"), QStringLiteral("MDY"));
    const QString s = Preference(QStringLiteral("DateSeparators"), QStringLiteral("/"));
    const QString mm = Digits(d.Month(), 2);
    const QString dd = Digits(d.Day(), 2);
    const QString yyyy = Digits(d.Year(), 4);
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

QString FormatDate(const std::optional<Date>& date)
{
    return Written(date, false);
}

QString FormatDateShortYear(const std::optional<Date>& date)
{
    return Written(date, true);
}

QString TodayShortDate()
{
    return FormatDateShortYear();
}

} // namespace ModuleGlobals
