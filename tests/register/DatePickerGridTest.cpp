/*
 * Checks the date arithmetic behind a month calendar without opening a window. A month becomes 42
 * day numbers, six weeks from Sunday, padded with days of the months around it. As the cells hold
 * bare numbers, a day's row tells whether it belongs to the month shown. Steps between months and
 * the month's title are checked apart from the grid.
 */
#include "register/DatePickerGrid.h"

#include <gtest/gtest.h>

TEST(DatePickerGrid, GridStartsOnTheSundayOnOrBeforeTheFirst)
{
    // The last cell follows from the 42: March 2017 has 3 days of February and 31 of its own,
    // which leaves 8 of April.
    const struct { int year, month; int first; int last; } cases[] = {
        {2017, 3, 26, 8},   // March 2017 starts on a Wednesday: 26 February ... 8 April
        {2015, 2, 1, 14},   // February 2015: a 28-day month from a Sunday, then March 1 to 14
        {2017, 4, 26, 6},   // April 2017 starts on a Saturday: six days of March first
        {2017, 1, 1, 11},
    };
    for (const auto& c : cases) {
        const auto grid = DatePickerGrid::MonthGrid(Date(c.year, c.month, 15));
        EXPECT_EQ(grid.front(), c.first) << c.year << "-" << c.month;
        EXPECT_EQ(grid.back(), c.last) << c.year << "-" << c.month;
    }
    // Any day of the month gives the same grid. With three February days first, day d of March
    // stands at index d + 2, so the 31st is at 33.
    const auto march = DatePickerGrid::MonthGrid(Date(2017, 3, 1));
    EXPECT_EQ(march[3], 1);  // Wednesday 1 March
    EXPECT_EQ(march[33], 31);
}

TEST(DatePickerGrid, OtherMonthCells)
{
    // Rows count from 1 here. A high number in the first week belongs to the month before, and a
    // low one in the fifth or sixth to the month after.
    EXPECT_TRUE(DatePickerGrid::IsOtherMonth(1, 26));
    EXPECT_FALSE(DatePickerGrid::IsOtherMonth(1, 4));
    EXPECT_FALSE(DatePickerGrid::IsOtherMonth(3, 26));
    EXPECT_TRUE(DatePickerGrid::IsOtherMonth(5, 1));
    EXPECT_TRUE(DatePickerGrid::IsOtherMonth(6, 8));
    EXPECT_FALSE(DatePickerGrid::IsOtherMonth(5, 28));
}

TEST(DatePickerGrid, MonthStepsClampTheDayAndCrossYears)
{
    const struct { Date from; int months; Date to; } cases[] = {
        {Date(2017, 1, 31), 1, Date(2017, 2, 28)},
        {Date(2016, 1, 31), 1, Date(2016, 2, 29)},
        {Date(2017, 3, 31), 1, Date(2017, 4, 30)},
        {Date(2017, 1, 15), -1, Date(2016, 12, 15)},
        {Date(2016, 12, 15), 1, Date(2017, 1, 15)},
        {Date(2016, 2, 29), 12, Date(2017, 2, 28)},
        {Date(2017, 3, 5), -12, Date(2016, 3, 5)},
    };
    for (const auto& c : cases) {
        const Date got = DatePickerGrid::StepMonths(c.from, c.months);
        EXPECT_EQ(got, c.to) << c.from.SQLDate().toStdString() << " " << c.months << " -> " << got.SQLDate().toStdString();
    }
}

TEST(DatePickerGrid, MonthNamesAreTrimmedAndTheBarFollowsTheLanguage)
{
    const QStringList months = DatePickerGrid::MonthNames(
        "January,February,March,April,May,June,July,August,September,October,November,December ");
    ASSERT_EQ(months.size(), 12);
    EXPECT_EQ(months.last(), "December");
    EXPECT_EQ(DatePickerGrid::MonthYearText(months, Date(2017, 3, 5), ""), "March 2017");
    EXPECT_EQ(DatePickerGrid::MonthYearText(months, Date(2017, 12, 5), "FR"), "December 2017");
    EXPECT_EQ(DatePickerGrid::MonthYearText(months, Date(2017, 3, 5), "EN"), "March, 2017");
}
