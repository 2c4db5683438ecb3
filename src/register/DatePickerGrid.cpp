/*
 * Works out the picker's day numbers, month steps and heading, letting Date carry days and months
 * beyond their range.
 */
#include "register/DatePickerGrid.h"

#include <algorithm>

namespace DatePickerGrid {

std::array<int, Days> MonthGrid(const Date& date)
{
    Date at(date.Year(), date.Month(), 1);
    // 1 March 2017 is a Wednesday, weekday 4, so the day becomes -2, which is Sunday 26 February.
    at.SetDay(at.Day() - (at.DayOfWeek() - 1));
    std::array<int, Days> grid{};
    for (int& number : grid) {
        number = at.Day();
        at.SetDay(at.Day() + 1);
    }
    return grid;
}

bool IsOtherMonth(int weekRow, int dayNumber)
{
    // Own days reach at most 7 in row 1 and start at 23 or later from row 5; other months' days
    // there are at least 23 and at most 14.
    return (weekRow == 1 && dayNumber > 19) || (weekRow >= 5 && dayNumber < 19);
}

Date StepMonths(const Date& date, int months)
{
    const Date firstOfTarget(date.Year(), date.Month() + months, 1);
    // Day 0 of the month after is the target month's last day.
    const int length = Date(firstOfTarget.Year(), firstOfTarget.Month() + 1, 0).Day();
    return Date(firstOfTarget.Year(), firstOfTarget.Month(), std::min(date.Day(), length), date.Hour(),
                date.Minute(), date.Second());
}

QStringList MonthNames(const QString& list)
{
    QStringList names = list.split(QLatin1Char(','));
    for (QString& name : names)
        name = name.trimmed();
    return names;
}

QString MonthYearText(const QStringList& months, const Date& date, const QString& language)
{
    const QString name = date.Month() - 1 < months.size() ? months[date.Month() - 1] : QString();
    const QString separator = language == QLatin1String("EN") ? QStringLiteral(", ") : QStringLiteral(" ");
    return name + separator + QString::number(date.Year());
}

} // namespace DatePickerGrid
