// The preferences: defaults, "Vire.csv" read over them, and saved back.
#include "AppTestSupport.h"

#include "app/KeyValueFile.h"
#include "app/Preferences.h"
#include "framework/io/TextFile.h"
#include "framework/io/UnreadFiles.h"

#include <QFile>
#include <QTemporaryDir>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

// A preferences file the program cannot open was said only as "Cannot
// open", and the file written in its place took its mode: one of mode 0200
// made a new one of mode 0200, and the next start ran on the defaults
// again. It is said once that the file stays as it is and is kept as a
// .bak, and the file written in its place is one the next start reads.
TEST_F(PreferencesTest, AFileThatCannotBeOpenedIsSaidKeptAndReplacedByOneTheNextStartReads)
{
    const FolderItem file = ModuleGlobals::PreferencesFile();
    const FolderItem backup = ModuleGlobals::DataFolder().Child("Vire.csv.bak");
    const struct Case
    {
        const char* name;
        mode_t type;
    } cases[] = {{"write-only and larger than any settings file", S_IFREG}, {"a pipe", S_IFIFO}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        alerts.clear();
        alertDetails.clear();
        UnreadFiles::Clear(); // each case a start of its own
        QFile::remove(file.ShellPath());
        QFile::remove(backup.ShellPath());
        ASSERT_TRUE(ModuleGlobals::EnsureDataFolder());
        if (c.type == S_IFIFO) {
            ASSERT_EQ(::mkfifo(qPrintable(file.ShellPath()), 0600), 0);
        } else {
            // Write-only keeps the file from an ordinary user; the size from
            // the superuser, who may read it all the same.
            QFile out(file.ShellPath());
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            ASSERT_TRUE(out.resize(TextFile::DefaultReadLimit + 1)); // sparse
            out.close();
            ASSERT_EQ(::chmod(qPrintable(file.ShellPath()), 0200), 0);
        }

        StartPreferences();
        ModuleGlobals::LoadPreferences();
        EXPECT_EQ(alerts, QStringList({"Error accessing the registered fonts data."}));
        ASSERT_EQ(alertDetails.size(), 1);
        EXPECT_TRUE(alertDetails[0].contains(file.ShellPath())) << alertDetails[0].toStdString();
        EXPECT_TRUE(alertDetails[0].endsWith("; it stays as it is, and is kept as a .bak file before any new one "
                                             "is written in its place"))
            << alertDetails[0].toStdString();

        ModuleGlobals::Prefs->Value("DateFormat", "DMY");
        ModuleGlobals::SavePreferences();
        struct stat kept = {};
        ASSERT_EQ(::lstat(qPrintable(backup.ShellPath()), &kept), 0);
        EXPECT_EQ(kept.st_mode & S_IFMT, c.type);
        struct stat written = {};
        ASSERT_EQ(::stat(qPrintable(file.ShellPath()), &written), 0);
        EXPECT_EQ(written.st_mode & (S_IRUSR | S_IWUSR), mode_t(S_IRUSR | S_IWUSR));
        if (c.type == S_IFREG) {
            EXPECT_EQ(kept.st_size, TextFile::DefaultReadLimit + 1);
            EXPECT_EQ(written.st_mode & 07777, mode_t(0600)) << "the old file's other bits";
        }

        UnreadFiles::Clear(); // the next start
        alerts.clear();
        StartPreferences();
        ModuleGlobals::LoadPreferences();
        EXPECT_TRUE(alerts.isEmpty()) << alerts.join(' ').toStdString();
        EXPECT_EQ(ModuleGlobals::Prefs->Value("DateFormat"), "DMY");
    }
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
        // StandardCheckHeight: an inch to a legal page's 1008 points, else
        // the default height (an end would move the check's elements)
        const char* height;
        const char* offset;  // TopPage: within a page either way
        const char* margin;  // FTMarginTop: 0 to 14 inches
        const char* number;  // CurrentCheckNumber.Default: 1 to fifteen digits
    } cases[] = {
        {"2147483648", "252", "1008", "14", "2147483648"},
        {"-2147483649", "252", "-1008", "0", "1"},
        {"2147483647", "252", "1008", "14", "2147483647"},
        {"1e308", "252", "1008", "14", "999999999999999"},
        {"0", "252", "0", "0", "1"},
        {"-99999999999", "252", "-1008", "0", "1"},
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
    EXPECT_TRUE(FileBytes().contains("StandardCheckHeight\t;\t252\n"));
}

// The data folder is the one the variable names, byte for byte: a name
// that is no UTF-8 (a home folder named under an ISO-8859-1 locale) was
// decoded into another, and the program made that folder beside the
// user's and ran on it empty. A line end or a TAB in the name is no harm.
TEST_F(PreferencesTest, TheDataFolderIsTheOneXdgDataHomeNamesWhateverItsBytes)
{
    const QByteArray saved = qgetenv("XDG_DATA_HOME");
    const QTemporaryDir parent;
    const QByteArray names[] = {"a\nb", "a\tb", "caf\xE9\xFF"};
    for (const QByteArray& name : names) {
        SCOPED_TRACE(name.toHex().toStdString());
        const QByteArray home = QFile::encodeName(parent.path()) + '/' + name;
        const QByteArray folder = home + '/' + ModuleGlobals::AppDataFolder.toUtf8();
        ASSERT_EQ(::mkdir(home.constData(), 0700), 0);
        ASSERT_EQ(::mkdir(folder.constData(), 0700), 0);
        // Written by the system's own calls, which take the bytes as they are.
        const QByteArray vire = "CurrentCheckNumber\t;\t77\nDateFormat\t;\tDMY\n";
        const int out = ::open((folder + "/Vire.csv").constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
        ASSERT_GE(out, 0);
        ASSERT_EQ(::write(out, vire.constData(), size_t(vire.size())), vire.size());
        ::close(out);
        qputenv("XDG_DATA_HOME", home);
        StartPreferences();
        ModuleGlobals::LoadPreferences();
        EXPECT_EQ(ModuleGlobals::Prefs->Value("CurrentCheckNumber"), "77");
        EXPECT_EQ(ModuleGlobals::Prefs->Value("DateFormat"), "DMY");
        EXPECT_TRUE(alerts.isEmpty());
        ModuleGlobals::Prefs->Value("CurrentCheckNumber", QStringLiteral("78"));
        ModuleGlobals::SavePreferences();
        qputenv("XDG_DATA_HOME", saved);

        // The folder written is the one named, and no other was made beside it.
        QList<QByteArray> entries;
        DIR* listing = ::opendir(QFile::encodeName(parent.path()).constData());
        ASSERT_NE(listing, nullptr);
        while (const dirent* entry = ::readdir(listing))
            if (entry->d_name[0] != '.')
                entries << QByteArray(entry->d_name);
        ::closedir(listing);
        EXPECT_EQ(entries.size(), 1 + (&name - names));
        EXPECT_TRUE(entries.contains(name));
        struct stat info = {};
        EXPECT_EQ(::stat((folder + "/Vire.csv").constData(), &info), 0);
        EXPECT_EQ(TextFile::ReadBytes(FolderItem::FromNativePath(folder + "/Vire.csv")).count("CurrentCheckNumber\t;\t78\n"), 1);
    }
}

} // namespace
