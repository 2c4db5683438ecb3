/*
 * Supplies the current preferences and interface language to the TextModule formatters. Nothing is
 * kept between calls, so a changed setting shows in the next text made.
 */
#include "app/PreferredText.h"

#include "app/Messages.h"
#include "app/ModuleGlobals.h"

namespace ModuleGlobals {

namespace {

QString Preference(const QString& key, const QString& fallback)
{
    // The fallback serves two cases: Prefs not made yet, and a key it lacks.
    return Prefs ? Prefs->Lookup(key, fallback) : fallback;
}

QString Order()
{
    return Preference(QStringLiteral("DateFormat"), QStringLiteral("MDY"));
}

QString Separator()
{
    return Preference(QStringLiteral("DateSeparators"), QStringLiteral("/"));
}

} // namespace

QString AmountInWords(double amount)
{
    return TextModule::AmountInWords(amount, Messages::Langue());
}

QString FormatDate(const std::optional<Date>& date)
{
    return TextModule::FormatDate(date.value_or(Date::Now()), Order(), Separator());
}

QString FormatDateShortYear(const std::optional<Date>& date)
{
    return TextModule::FormatDateShortYear(date.value_or(Date::Now()), Order(), Separator());
}

QString TodayShortDate()
{
    // Passing no date makes the formatter take the current one.
    return FormatDateShortYear();
}

} // namespace ModuleGlobals
