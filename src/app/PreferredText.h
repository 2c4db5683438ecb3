#pragma once
// The amount in words and the dates as the user's settings want them: the
// interface language, and the preferences "DateFormat" ("MDY", "DMY" or
// "YMD") and "DateSeparators", read at every call.
#include "framework/core/Date.h"
#include "text/AmountInWords.h"
#include "text/FormatDate.h"

#include <QString>

#include <optional>

namespace ModuleGlobals {

// In French when the interface is French, else in English.
QString AmountInWords(double amount);

// Four-digit year: "03/05/2024". No date means now.
QString FormatDate(const std::optional<Date>& date = std::nullopt);

// Two-digit year in the month-day-year and day-month-year orders.
QString FormatDateShortYear(const std::optional<Date>& date = std::nullopt);

// The short form of today.
QString TodayShortDate();

} // namespace ModuleGlobals
