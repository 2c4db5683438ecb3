#include "framework/core/Date.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

namespace {

QString Fields(const Date& d)
{
    return d.SQLDateTime();
}

struct FixedClock : ::testing::Test
{
    void SetUp() override
    {
        Date::SetClock([] { return QDateTime(QDate(2024, 2, 29), QTime(13, 45, 30)); });
    }
    void TearDown() override { Date::SetClock(nullptr); }
};

} // namespace

TEST(Date, SettersRollOverIntoNeighbouringFields)
{
    struct Case { const char* what; void (Date::*set)(int); int value; const char* expected; };
    // Every case starts from 31 January 2023, 10:20:30.
    const Case cases[] = {
        {"day 0", &Date::SetDay, 0, "2022-12-31 10:20:30"},
        {"day 32", &Date::SetDay, 32, "2023-02-01 10:20:30"},
        {"day -1", &Date::SetDay, -1, "2022-12-30 10:20:30"},
        {"day 365", &Date::SetDay, 365, "2023-12-31 10:20:30"},
        {"month 2", &Date::SetMonth, 2, "2023-03-03 10:20:30"},
        {"month 13", &Date::SetMonth, 13, "2024-01-31 10:20:30"},
        {"month 0", &Date::SetMonth, 0, "2022-12-31 10:20:30"},
        {"month 14", &Date::SetMonth, 14, "2024-03-02 10:20:30"},
        {"month -11", &Date::SetMonth, -11, "2022-01-31 10:20:30"},
        {"hour 24", &Date::SetHour, 24, "2023-02-01 00:20:30"},
        {"hour -1", &Date::SetHour, -1, "2023-01-30 23:20:30"},
        {"minute 60", &Date::SetMinute, 60, "2023-01-31 11:00:30"},
        {"second 3600", &Date::SetSecond, 3600, "2023-01-31 11:20:00"},
        {"second -31", &Date::SetSecond, -31, "2023-01-31 10:19:29"},
        {"year 2024", &Date::SetYear, 2024, "2024-01-31 10:20:30"},
    };
    for (const Case& c : cases) {
        Date d(2023, 1, 31, 10, 20, 30);
        (d.*c.set)(c.value);
        EXPECT_EQ(Fields(d), c.expected) << c.what;
    }
}

TEST(Date, LeapYearsRollCorrectly)
{
    Date d(2024, 2, 29);
    d.SetYear(2025);
    EXPECT_EQ(d.SQLDate(), "2025-03-01");
    Date century(1900, 3, 0);
    EXPECT_EQ(century.SQLDate(), "1900-02-28");
    Date y2000(2000, 3, 0);
    EXPECT_EQ(y2000.SQLDate(), "2000-02-29");
    Date wide(2023, 25, 1);
    EXPECT_EQ(wide.SQLDate(), "2025-01-01");
}

TEST(Date, DayOfWeekRunsFromSundayToSaturday)
{
    struct Case { int y, m, d, expected; };
    const Case cases[] = {
        {2023, 1, 1, 1},   {2023, 1, 7, 7},  {1904, 1, 1, 6}, {2000, 2, 29, 3},
        {1970, 1, 1, 5},   {2024, 12, 31, 3}, {1899, 12, 31, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Date(c.y, c.m, c.d).DayOfWeek(), c.expected) << c.y << "-" << c.m << "-" << c.d;
    EXPECT_EQ(Date(2024, 12, 31).DayOfYear(), 366);
    EXPECT_EQ(Date(2023, 3, 1).DayOfYear(), 60);
}

TEST(Date, TotalSecondsCountFrom1904)
{
    EXPECT_EQ(Date(1904, 1, 1).TotalSeconds(), 0);
    EXPECT_EQ(Date(1904, 1, 2, 0, 0, 1).TotalSeconds(), 86401);
    EXPECT_EQ(Date(1903, 12, 31, 23, 59, 59).TotalSeconds(), -1);
    Date d(2000, 1, 1);
    const double seconds = Date(2023, 6, 15, 8, 9, 10).TotalSeconds();
    d.SetTotalSeconds(seconds);
    EXPECT_EQ(Fields(d), "2023-06-15 08:09:10");
    EXPECT_LT(Date(2023, 1, 1), Date(2023, 1, 1, 0, 0, 1));
}

TEST_F(FixedClock, NowReadsTheReplaceableClock)
{
    EXPECT_EQ(Fields(Date::Now()), "2024-02-29 13:45:30");
    EXPECT_EQ(Fields(Date()), "2024-02-29 13:45:30");
    const Date converted = Date::FromQDateTime(Date::Now().ToQDateTime());
    EXPECT_EQ(converted, Date::Now());
    EXPECT_FALSE(Date::Now().ShortDate().isEmpty());
    EXPECT_FALSE(Date::Now().LongDate().isEmpty());
}
