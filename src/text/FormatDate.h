#pragma once
// Dates as text in the user's order ("DateFormat": "MDY", "DMY" or "YMD")
// with the user's separator ("DateSeparators"), both read from the
// preferences at every call. Any other order gives empty text.
#include "framework/core/Date.h"

#include <QString>

#include <optional>

namespace ModuleGlobals {

// Four-digit year: "03/05/2024". No date means now.
QString FormatDate(const std::optional<Date>& date = std::nullopt);

// Two-digit year in the month-day-year and day-month-year orders:
// "03/05/24"; the year-month-day order is written as FormatDate writes it.
QString FormatDateShortYear(const std::optional<Date>& date = std::nullopt);

// The short form of today.
QString TodayShortDate();

} // namespace ModuleGlobals
