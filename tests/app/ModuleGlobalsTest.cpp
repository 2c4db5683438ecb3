// The shared globals and their initial values.
#include "AppTestSupport.h"

namespace {

using ModuleGlobalsTest = DataFolderTest;

// These globals belong to the whole process, so a value left changed by another test in the same
// run would show up here.
TEST_F(ModuleGlobalsTest, StartValuesBeforeAnyEvent)
{
    EXPECT_EQ(ModuleGlobals::Prefs, nullptr);
    EXPECT_FALSE(ModuleGlobals::PersonalCheck);
    EXPECT_TRUE(ModuleGlobals::AccountNames.isEmpty());
    EXPECT_EQ(ModuleGlobals::CurrentCheckRow, 0);
    EXPECT_DOUBLE_EQ(ModuleGlobals::PrintScale, 4.17);
    EXPECT_DOUBLE_EQ(ModuleGlobals::LayoutScale, 2.78);
    EXPECT_TRUE(ModuleGlobals::PrintQueue.isEmpty());
}

TEST_F(ModuleGlobalsTest, TabIsOneTabCharacter)
{
    EXPECT_EQ(ModuleGlobals::Tab(), QStringLiteral("\t"));
}

TEST_F(ModuleGlobalsTest, CurrentAccountIsAViewOfItsPreference)
{
    // Without a Prefs dictionary the account cannot be read at all and the call throws. With an
    // empty one the missing key reads as an empty string.
    EXPECT_THROW(ModuleGlobals::CurrentAccount(), NilObjectException);
    ModuleGlobals::Prefs = std::make_shared<Dictionary>();
    EXPECT_EQ(ModuleGlobals::CurrentAccount(), QString());
    ModuleGlobals::SetCurrentAccount("Office");
    EXPECT_EQ(ModuleGlobals::Prefs->Value("currentaccount"), "Office");
    // Writing the key in capitals still reaches the entry set above, and CurrentAccount() returns
    // the new value, so it keeps no copy of its own.
    ModuleGlobals::Prefs->Value("CURRENTACCOUNT", "Home");
    EXPECT_EQ(ModuleGlobals::CurrentAccount(), "Home");
}

} // namespace
