// The amount in words and the dates as the interface language and the
// preferences want them, read at every call.
#include "app/ModuleGlobals.h"
#include "app/PreferredText.h"
#include "app/Preferences.h"
#include "app/Translations.h"

#include <gtest/gtest.h>

namespace {

// The formatting calls take their order, separator, language and current day from global state, so
// each test starts on the default preferences and sets only what it needs to differ.
class PreferredTextTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ModuleGlobals::Prefs = std::make_shared<Dictionary>();
        ModuleGlobals::FillPreferenceDefaults(*ModuleGlobals::Prefs);
    }
    void TearDown() override
    {
        // Preferences, clock and language all outlive the fixture. If one stayed set, a later test
        // would run on this test's fixed day or language.
        ModuleGlobals::Prefs.reset();
        Date::SetClock({});
        Translations::SetLanguage(QString());
    }
    static void Use(const char* order, const char* separator)
    {
        ModuleGlobals::Prefs->Value("DateFormat", QString::fromUtf8(order));
        ModuleGlobals::Prefs->Value("DateSeparators", QString::fromUtf8(separator));
    }
};

TEST_F(PreferredTextTest, NoDateMeansToday)
{
    // The clock is held still two seconds before midnight. With a running clock, the two
    // FormatDate calls compared below could fall on different days.
    Date::SetClock([] { return QDateTime(QDate(2031, 7, 4), QTime(23, 59, 58)); });
    Use("DMY", "-");
    EXPECT_EQ(ModuleGlobals::FormatDate(), QStringLiteral("04-07-2031"));
    EXPECT_EQ(ModuleGlobals::FormatDate(), ModuleGlobals::FormatDate(Date::Now()));
    EXPECT_EQ(ModuleGlobals::FormatDateShortYear(), QStringLiteral("04-07-31"));
    EXPECT_EQ(ModuleGlobals::TodayShortDate(), QStringLiteral("04-07-31"));
}

TEST_F(PreferredTextTest, AChangedPreferenceAppliesToTheNextCall)
{
    const Date date(2024, 11, 9);
    // The defaults are MDY and "/", so 9 November gives 11/09/2024, the day padded to two digits.
    EXPECT_EQ(ModuleGlobals::FormatDate(date), QStringLiteral("11/09/2024"));
    Use("YMD", ".");
    EXPECT_EQ(ModuleGlobals::FormatDate(date), QStringLiteral("2024.11.09"));
}

TEST_F(PreferredTextTest, TheAmountIsInWordsOfTheInterfaceLanguage)
{
    // The amount 1.01 has one whole unit and one hundredth, so both halves of the English text
    // take the singular.
    Translations::SetLanguage("en");
    EXPECT_EQ(ModuleGlobals::AmountInWords(1.01), QStringLiteral("One Dollar and One Cent"));
    Translations::SetLanguage("fr");
    EXPECT_EQ(ModuleGlobals::AmountInWords(1.01), QStringLiteral("Un Dollars et Un Cents"));
}

} // namespace
