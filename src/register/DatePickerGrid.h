#pragma once
// The calendar arithmetic of the date picker: a grid of six weeks, Sunday
// first, starting on the Sunday on or before the 1st of the month.
#include "framework/core/Date.h"

#include <QString>
#include <QStringList>

#include <array>

namespace DatePickerGrid {

constexpr int Days = 42;

// The day-of-month numbers of the grid shown for the month of `date`.
std::array<int, Days> MonthGrid(const Date& date);

// Whether a cell of week row 1 to 6 shows a day of another month: a number
// above 19 in the first week, below 19 in the fifth and sixth.
bool IsOtherMonth(int weekRow, int dayNumber);

// The same day `months` months on, the day cut to the target month's
// length (31 January, next month, is 28 or 29 February).
Date StepMonths(const Date& date, int months);

// The twelve month names of a comma-separated list, trimmed.
QStringList MonthNames(const QString& list);

// "March 2017", or "March, 2017" when the interface language is "EN".
QString MonthYearText(const QStringList& months, const Date& date, const QString& language);

} // namespace DatePickerGrid
