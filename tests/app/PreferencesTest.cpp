// The preferences: defaults, "Vire.csv" read over them, and saved back.
#include "AppTestSupport.h"

#include "app/KeyValueFile.h"
#include "app/Preferences.h"
#include "framework/io/TextFile.h"
#include "framework/io/UnreadFiles.h"

#include <QFile>

namespace {

class PreferencesTest : public DataFolderTest
{
protected:
    static void StartPreferences()
    {
        ModuleGlobals::Prefs = std::make_shared<Dictionary>();
        ModuleGlobals::FillPreferenceDefaults(*ModuleGlobals::Prefs);
    }
    static void WriteFile(const QByteArray& bytes)
    {
        ASSERT_TRUE(ModuleGlobals::EnsureDataFolder());
        TextFile::WriteBytes(ModuleGlobals::PreferencesFile(), bytes);
    }
    static QByteArray FileBytes() { return TextFile::ReadBytes(ModuleGlobals::PreferencesFile()); }
};

TEST_F(PreferencesTest, DefaultsComeInTheirFixedOrder)
{
    StartPreferences();
    const QString tab = "\t";
    const QStringList keys = {"PrintCutLine", "FTMarginLeft", "FTMarginRight", "FTMarginTop",
                              "FTMarginBottom", "CurrentAccount", "Routing", "Account", "TopPage",
                              "LeftPage", "StandardCheckHeight", "PersonalCheckHeight",
                              "WindowLayoutEditor" + tab + "LblOrder" + tab + "invisible",
                              "CCPersCheck" + tab + "LblOrder" + tab + "invisible", "DateFormat",
                              "DateSeparators", "SuggestContent"};
    const QStringList values = {"False", "0.25", "0.25", "0.05", "1", "Default", "123456789",
                                "123456789012", "0", "0", "252", "204", "True", "True", "MDY", "/",
                                "True"};
    EXPECT_EQ(ModuleGlobals::Prefs->Keys(), keys);
    EXPECT_EQ(ModuleGlobals::Prefs->Values(), std::vector<QString>(values.begin(), values.end()));
}

TEST_F(PreferencesTest, FirstStartCreatesTheDataFolderAndKeepsTheDefaults)
{
    StartPreferences();
    ModuleGlobals::LoadPreferences();
    EXPECT_TRUE(ModuleGlobals::DataFolder().Exists());
    EXPECT_FALSE(ModuleGlobals::PreferencesFile().Exists());
    EXPECT_EQ(ModuleGlobals::Prefs->Count(), 17);
    EXPECT_TRUE(alerts.isEmpty());
}

TEST_F(PreferencesTest, FileEntriesReplaceTheirDefaultsAndAddTheRest)
{
    WriteFile("DateFormat\t;\tDMY\nDateSeparators\t;\t\nPersonal\t;\ttrue\ndateformat\t;\tYMD\n"
              "no separator here\nCurrentCheckNumber\t;\t42");
    StartPreferences();
    ModuleGlobals::LoadPreferences();
    const Dictionary& prefs = *ModuleGlobals::Prefs;
    EXPECT_EQ(prefs.Value("DateFormat"), "YMD");
    EXPECT_EQ(prefs.Value("DateSeparators"), "");
    EXPECT_EQ(prefs.Value("Personal"), "true");
    EXPECT_EQ(prefs.Value("Routing"), "123456789");
    EXPECT_FALSE(prefs.HasKey("CurrentCheckNumber"));  // its line had no line ending
    EXPECT_EQ(prefs.Count(), 18);
    EXPECT_EQ(prefs.Key(17), "Personal");
}

TEST_F(PreferencesTest, SaveThenLoadGivesTheSameKeysAndValues)
{
    StartPreferences();
    ModuleGlobals::Prefs->Value("CurrentAccount", QStringLiteral("Épargne à vue"));
    ModuleGlobals::Prefs->Value("Accounts", QStringLiteral("Home\tÉpargne à vue"));
    ModuleGlobals::Prefs->Value("Records.Top", "120");
    ModuleGlobals::SavePreferences();
    const Dictionary saved = *ModuleGlobals::Prefs;

    const QByteArray bytes = FileBytes();
    EXPECT_EQ(bytes.count('\n'), saved.Count());
    EXPECT_TRUE(bytes.endsWith('\n'));

    StartPreferences();
    ModuleGlobals::LoadPreferences();
    EXPECT_EQ(ModuleGlobals::Prefs->Keys(), saved.Keys());
    EXPECT_EQ(ModuleGlobals::Prefs->Values(), saved.Values());
}

TEST_F(PreferencesTest, SaveWithoutPreferencesWritesNothing)
{
    ModuleGlobals::SavePreferences();
    EXPECT_FALSE(ModuleGlobals::PreferencesFile().Exists());

    ModuleGlobals::Prefs = std::make_shared<Dictionary>();
    ModuleGlobals::SavePreferences();
    EXPECT_EQ(FileBytes(), QByteArray());
}

TEST_F(PreferencesTest, UnreadableFileIsReportedAndKeptBeforeTheNextSave)
{
    // A folder in the file's place cannot be read, even by the superuser.
    ASSERT_TRUE(ModuleGlobals::PreferencesFile().CreateAsFolder());
    const FolderItem marker = ModuleGlobals::PreferencesFile().Child("user layout");
    TextFile::WriteBytes(marker, "keep me");

    StartPreferences();
    ModuleGlobals::LoadPreferences();
    EXPECT_EQ(alerts, QStringList({"Error accessing the registered fonts data."}));
    EXPECT_EQ(ModuleGlobals::Prefs->Count(), 17);

    ModuleGlobals::SavePreferences();
    const FolderItem backup = ModuleGlobals::DataFolder().Child("Vire.csv.bak");
    EXPECT_EQ(TextFile::ReadBytes(backup.Child("user layout")), QByteArray("keep me"));
    EXPECT_FALSE(ModuleGlobals::PreferencesFile().Directory());
    EXPECT_TRUE(FileBytes().startsWith("PrintCutLine\t;\tFalse\n"));

    // Once saved, later saves just replace the file.
    ModuleGlobals::Prefs->Value("DateFormat", "DMY");
    ModuleGlobals::SavePreferences();
    EXPECT_TRUE(backup.Child("user layout").Exists());
    EXPECT_TRUE(FileBytes().contains("DateFormat\t;\tDMY\n"));
}

TEST_F(PreferencesTest, ReadableFileMakesNoBackup)
{
    WriteFile("DateFormat\t;\tDMY\n");
    StartPreferences();
    ModuleGlobals::LoadPreferences();
    ModuleGlobals::SavePreferences();
    EXPECT_FALSE(ModuleGlobals::DataFolder().Child("Vire.csv.bak").Exists());
    EXPECT_TRUE(alerts.isEmpty());
}

// A number beyond what its use can take (a check 2^31 points tall, a
// margin of 1e308 inches) overflowed where it was used: it is brought to
// the nearer end of its range as the file is read, said once, and the file
// as it was is kept before it is written again.
TEST_F(PreferencesTest, NumbersBeyondTheirRangeAreBroughtWithinItAndSaidOnce)
{
    const struct {
        const char* stored;
        const char* height;  // StandardCheckHeight: 0 to a legal page's 1008 points
        const char* offset;  // TopPage: within a page either way
        const char* margin;  // FTMarginTop: 0 to 14 inches
        const char* number;  // CurrentCheckNumber.Default: 1 to fifteen digits
    } cases[] = {
        {"2147483648", "1008", "1008", "14", "2147483648"},
        {"-2147483649", "0", "-1008", "0", "1"},
        {"2147483647", "1008", "1008", "14", "2147483647"},
        {"1e308", "1008", "1008", "14", "999999999999999"},
        {"-99999999999", "0", "-1008", "0", "1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        alerts.clear();
        UnreadFiles::Clear(); // each case a start of its own
        const QByteArray v(c.stored);
        WriteFile("StandardCheckHeight\t;\t" + v + "\nTopPage\t;\t" + v + "\nFTMarginTop\t;\t" + v
                  + "\nCurrentCheckNumber.Default\t;\t" + v + "\nPersonalCheckHeight\t;\t204\nCheckPosition\t;\tabc\n");
        StartPreferences();
        ModuleGlobals::LoadPreferences();
        const Dictionary& prefs = *ModuleGlobals::Prefs;
        EXPECT_EQ(prefs.Value("StandardCheckHeight"), c.height);
        EXPECT_EQ(prefs.Value("TopPage"), c.offset);
        EXPECT_EQ(prefs.Value("FTMarginTop"), c.margin);
        EXPECT_EQ(prefs.Value("CurrentCheckNumber.Default"), c.number);
        EXPECT_EQ(prefs.Value("PersonalCheckHeight"), "204");
        EXPECT_EQ(prefs.Value("CheckPosition"), "abc") << "no number: read as 0, which is in range";
        ASSERT_EQ(alerts.size(), 1);
        EXPECT_TRUE(alerts[0].startsWith("Settings of " + ModuleGlobals::PreferencesFile().ShellPath()
                                         + " held numbers out of the range"))
            << alerts[0].toStdString();
    }
    QFile stored(ModuleGlobals::PreferencesFile().ShellPath());
    ASSERT_TRUE(stored.open(QIODevice::ReadOnly)); // not through the reader, which would take it as read
    const QByteArray absurd = stored.readAll();
    ModuleGlobals::SavePreferences();
    EXPECT_EQ(TextFile::ReadBytes(ModuleGlobals::DataFolder().Child("Vire.csv.bak")), absurd);
    EXPECT_TRUE(FileBytes().contains("StandardCheckHeight\t;\t0\n"));
}

} // namespace
