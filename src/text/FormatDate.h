#pragma once
// Dates as text in an order ("MDY", "DMY" or "YMD", in any case) with a
// separator between the parts. Any other order gives empty text.
#include "framework/core/Date.h"

#include <QString>

namespace TextModule {

// Four-digit year: "03/05/2024".
QString FormatDate(const Date& date, const QString& order, const QString& separator);

// Two-digit year in the month-day-year and day-month-year orders:
// "03/05/24"; the year-month-day order is written as FormatDate writes it.
QString FormatDateShortYear(const Date& date, const QString& order, const QString& separator);

} // namespace TextModule
