// Dates written in a given order and with a given separator.
#include "text/FormatDate.h"

#include <gtest/gtest.h>

namespace {

// The day and the month are each padded to two digits and the given separator goes between the
// parts as it is, whether empty or several characters long. The order is read without regard to
// case. An order that is none of the known ones gives an empty text in both forms.
TEST(FormatDateTest, OrderAndSeparatorAreTheOnesGiven)
{
    struct Case
    {
        const char* order;
        const char* separator;
        const char* full;
        const char* shortForm;
    };
    const Case cases[] = {
        {"MDY", "/", "03/05/2024", "03/05/24"},
        {"DMY", "/", "05/03/2024", "05/03/24"},
        {"YMD", "/", "2024/03/05", "2024/03/05"},
        {"DMY", ".", "05.03.2024", "05.03.24"},
        {"MDY", "", "03052024", "030524"},
        {"YMD", " - ", "2024 - 03 - 05", "2024 - 03 - 05"},
        {"ymd", "-", "2024-03-05", "2024-03-05"},
        {"XYZ", "/", "", ""},
        {"", "/", "", ""},
    };
    // Day 5 and month 3 differ and both need a leading zero, so a swap or a lost zero shows: MDY
    // gives 03/05, DMY 05/03.
    const Date fifthOfMarch(2024, 3, 5);
    for (const Case& c : cases) {
        const QString order = QString::fromUtf8(c.order);
        const QString separator = QString::fromUtf8(c.separator);
        EXPECT_EQ(TextModule::FormatDate(fifthOfMarch, order, separator), QString::fromUtf8(c.full)) << c.order;
        EXPECT_EQ(TextModule::FormatDateShortYear(fifthOfMarch, order, separator), QString::fromUtf8(c.shortForm))
            << c.order;
    }
}

TEST(FormatDateTest, YearsAreWrittenWithLeadingZeros)
{
    struct Case
    {
        int year;
        const char* full;
        const char* shortForm;
    };
    // The short form keeps the last two digits of the padded year: 2009 gives 09, and 999 is first
    // 0999, then 99.
    const Case cases[] = {
        {2000, "12/31/2000", "12/31/00"},
        {2009, "12/31/2009", "12/31/09"},
        {999, "12/31/0999", "12/31/99"},
    };
    for (const Case& c : cases) {
        const Date date(c.year, 12, 31);
        EXPECT_EQ(TextModule::FormatDate(date, "MDY", "/"), QString::fromUtf8(c.full));
        EXPECT_EQ(TextModule::FormatDateShortYear(date, "MDY", "/"), QString::fromUtf8(c.shortForm));
    }
}

} // namespace
