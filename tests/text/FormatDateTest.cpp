// Dates written in the user's order and with the user's separator.
#include "app/ModuleGlobals.h"
#include "app/Preferences.h"
#include "text/FormatDate.h"

#include <gtest/gtest.h>

namespace {

class FormatDateTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ModuleGlobals::Prefs = std::make_shared<Dictionary>();
        ModuleGlobals::FillPreferenceDefaults(*ModuleGlobals::Prefs);
    }
    void TearDown() override
    {
        ModuleGlobals::Prefs.reset();
        Date::SetClock({});
    }
    static void Use(const char* order, const char* separator)
    {
        ModuleGlobals::Prefs->Value("DateFormat", QString::fromUtf8(order));
        ModuleGlobals::Prefs->Value("DateSeparators", QString::fromUtf8(separator));
    }
};

TEST_F(FormatDateTest, OrderAndSeparatorFollowThePreferences)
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
    const Date fifthOfMarch(2024, 3, 5);
    for (const Case& c : cases) {
        Use(c.order, c.separator);
        EXPECT_EQ(ModuleGlobals::FormatDate(fifthOfMarch), QString::fromUtf8(c.full)) << c.order;
        EXPECT_EQ(ModuleGlobals::FormatDateShortYear(fifthOfMarch), QString::fromUtf8(c.shortForm))
            << c.order;
    }
}

TEST_F(FormatDateTest, YearsAreWrittenWithLeadingZeros)
{
    struct Case
    {
        int year;
        const char* full;
        const char* shortForm;
    };
    const Case cases[] = {
        {2000, "12/31/2000", "12/31/00"},
        {2009, "12/31/2009", "12/31/09"},
        {999, "12/31/0999", "12/31/99"},
    };
    for (const Case& c : cases) {
        const Date date(c.year, 12, 31);
        EXPECT_EQ(ModuleGlobals::FormatDate(date), QString::fromUtf8(c.full));
        EXPECT_EQ(ModuleGlobals::FormatDateShortYear(date), QString::fromUtf8(c.shortForm));
    }
}

TEST_F(FormatDateTest, NoDateMeansToday)
{
    Date::SetClock([] { return QDateTime(QDate(2031, 7, 4), QTime(23, 59, 58)); });
    Use("DMY", "-");
    EXPECT_EQ(ModuleGlobals::FormatDate(), QStringLiteral("04-07-2031"));
    EXPECT_EQ(ModuleGlobals::FormatDate(), ModuleGlobals::FormatDate(Date::Now()));
    EXPECT_EQ(ModuleGlobals::FormatDateShortYear(), QStringLiteral("04-07-31"));
    EXPECT_EQ(ModuleGlobals::TodayShortDate(), QStringLiteral("04-07-31"));
}

TEST_F(FormatDateTest, AChangedPreferenceAppliesToTheNextCall)
{
    const Date date(2024, 11, 9);
    EXPECT_EQ(ModuleGlobals::FormatDate(date), QStringLiteral("11/09/2024"));
    Use("YMD", ".");
    EXPECT_EQ(ModuleGlobals::FormatDate(date), QStringLiteral("2024.11.09"));
}

} // namespace
