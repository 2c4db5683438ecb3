// The settings read at start and written at quit.
#include "../app/AppTestSupport.h"

#include "shell/AppSettings.h"
#include "app/Preferences.h"
#include "framework/io/TextFile.h"

namespace {

// The flag and the account names are global and outlive a test, so they are reset both before and
// after each one. Otherwise a result could come from an earlier test and not from the file.
class AppSettingsTest : public DataFolderTest
{
protected:
    void SetUp() override
    {
        DataFolderTest::SetUp();
        ModuleGlobals::PersonalCheck = false;
        ModuleGlobals::AccountNames.clear();
    }
    void TearDown() override
    {
        ModuleGlobals::PersonalCheck = false;
        ModuleGlobals::AccountNames.clear();
        DataFolderTest::TearDown();
    }
    // The bytes are written as they stand, with no text encoding in between, and the folder is
    // made here because LoadAtStart has not run yet.
    static void WriteFile(const QByteArray& bytes)
    {
        ASSERT_TRUE(ModuleGlobals::EnsureDataFolder());
        TextFile::WriteBytes(ModuleGlobals::PreferencesFile(), bytes);
    }
};

TEST_F(AppSettingsTest, FirstStartUsesTheDefaults)
{
    AppSettings::LoadAtStart();
    EXPECT_TRUE(ModuleGlobals::DataFolder().Exists());
    EXPECT_EQ(ModuleGlobals::CurrentAccount(), "Default");
    EXPECT_EQ(ModuleGlobals::Prefs->Value("CurrentCheckNumber"), "1");
    EXPECT_FALSE(ModuleGlobals::PersonalCheck);
    EXPECT_TRUE(ModuleGlobals::AccountNames.isEmpty());
}

TEST_F(AppSettingsTest, PersonalCheckFollowsTheStoredFlagInEitherCase)
{
    const struct
    {
        QByteArray line;
        bool personal;
    } cases[] = {{"Personal\t;\tTrue\n", true},
                 {"Personal\t;\ttrue\n", true},
                 {"Personal\t;\tFalse\n", false},
                 {"Personal\t;\tyes\n", false},
                 {"", false}};
    for (const auto& c : cases) {
        WriteFile(c.line);
        // A True from the case before would otherwise hide a load that leaves the flag alone.
        ModuleGlobals::PersonalCheck = false;
        AppSettings::LoadAtStart();
        EXPECT_EQ(ModuleGlobals::PersonalCheck, c.personal) << c.line.constData();
    }
}

TEST_F(AppSettingsTest, StoredAccountsAndCheckNumberAreKept)
{
    // The value starts after the tab, semicolon and tab, and may hold tabs itself: Home and Office
    // are one value that is split into two names.
    WriteFile("Accounts\t;\tHome\tOffice\nCurrentAccount\t;\tOffice\nCurrentCheckNumber\t;\t107\n");
    AppSettings::LoadAtStart();
    EXPECT_EQ(ModuleGlobals::AccountNames, QStringList({"Home", "Office"}));
    EXPECT_EQ(ModuleGlobals::CurrentAccount(), "Office");
    EXPECT_EQ(ModuleGlobals::Prefs->Value("CurrentCheckNumber"), "107");

    // The accented letter shows that a name beyond ASCII survives being written and read again.
    ModuleGlobals::AccountNames.append(QStringLiteral("Épargne"));
    AppSettings::SaveAtQuit();
    // The list is emptied so that the names found afterwards can only have come from the file.
    ModuleGlobals::AccountNames.clear();
    AppSettings::LoadAtStart();
    EXPECT_EQ(ModuleGlobals::AccountNames, QStringList({"Home", "Office", QStringLiteral("Épargne")}));
}

TEST_F(AppSettingsTest, AnEmptyAccountListLeavesTheStoredOne)
{
    WriteFile("Accounts\t;\tHome\n");
    AppSettings::LoadAtStart();
    // The names are emptied after the load, so the save at quit meets an empty list while the
    // stored one still has Home. Writing the empty list would lose that account.
    ModuleGlobals::AccountNames.clear();
    AppSettings::SaveAtQuit();
    EXPECT_TRUE(TextFile::ReadBytes(ModuleGlobals::PreferencesFile()).contains("Accounts\t;\tHome\n"));
}

} // namespace
