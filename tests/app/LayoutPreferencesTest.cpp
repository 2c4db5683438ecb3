// The preferences a layout is made of, as every reader takes them.
#include "app/LayoutPreferences.h"

#include <gtest/gtest.h>

namespace {

// Each stored value gets a Dictionary of its own, so no row sees the entry of the row before.
// Nothing is trimmed: " True" with its leading blank reads as false.
TEST(LayoutPreferencesTest, PersonalSaysTrueInAnyCapitalsOrFalse)
{
    const struct
    {
        const char* stored;
        bool personal;
    } cases[] = {
        {"True", true}, {"true", true}, {"TRUE", true},
        {"False", false}, {"false", false}, {"", false}, {"yes", false}, {"1", false}, {" True", false},
    };
    for (const auto& c : cases) {
        Dictionary settings;
        settings.Value(QStringLiteral("personal"), QString::fromLatin1(c.stored));
        // The expected value is an optional that holds false, not an empty one: "yes" still counts
        // as an answer.
        EXPECT_EQ(ModuleGlobals::PersonalPreference(settings), std::optional<bool>(c.personal)) << c.stored;
    }
}

TEST(LayoutPreferencesTest, NoPersonalEntrySaysNothing)
{
    Dictionary settings;
    // An entry whose name merely begins with "Personal" must not be taken for the preference
    // itself.
    settings.Value(QStringLiteral("PersonalCheckHeight"), QStringLiteral("True"));
    EXPECT_EQ(ModuleGlobals::PersonalPreference(settings), std::nullopt);
}

} // namespace
