// The crash-report mail settings: their own owner-only file, never the preferences.
#include "../app/AppTestSupport.h"

#include "app/Preferences.h"
#include "framework/io/TextFile.h"
#include "shell/CrashReportSettings.h"

#include <QFile>
#include <QFileInfo>

#include <functional>

#include <sys/stat.h>

namespace {

using CrashReportSettingsTest = DataFolderTest;

// Compared for exact equality below, so one extra group or other bit fails a test as surely as a
// missing owner bit.
constexpr QFileDevice::Permissions kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// Qt also reports what the current user may do, so a 0600 file owned by the user running the test
// comes back with ReadUser and WriteUser set beside the owner bits. Masking the User bits leaves
// exactly ReadOwner and WriteOwner, which can equal kOwnerOnly.
QFileDevice::Permissions PermissionsOf(const FolderItem& file)
{
    // Only the bits Qt reports for owner, group and others.
    return QFile::permissions(file.ShellPath()) &
           ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser);
}

TEST_F(CrashReportSettingsTest, MissingFileIsCreatedOwnerOnlyWithTheDefaults)
{
    // Loading has a side effect: with no file present it writes one as well as returning the
    // defaults.
    const CrashReportSettings settings = CrashReportSettings::Load();
    EXPECT_EQ(settings.Port, 26);
    EXPECT_TRUE(settings.Host.isEmpty());
    EXPECT_TRUE(settings.Password.isEmpty());
    ASSERT_TRUE(CrashReportSettings::File().Exists());
    EXPECT_EQ(PermissionsOf(CrashReportSettings::File()), kOwnerOnly);
}

TEST_F(CrashReportSettingsTest, SavedSettingsReadBackAndStayOutOfThePreferences)
{
    ASSERT_TRUE(ModuleGlobals::EnsureDataFolder());
    CrashReportSettings settings;
    settings.Host = "mail.example.org";
    settings.Port = 587;
    settings.UserName = "reports@example.org";
    // The semicolon and the tab are the characters that part a key from its value in the file, and
    // the accented letter tests the encoding.
    settings.Password = QStringLiteral("s3cr\u00e9t;\tpass");
    settings.Sender = "quillmark@example.org";
    const FolderItem authorities = ModuleGlobals::DataFolder().Child("reports-ca.pem");
    // Must be on disk before Load, which fills Certificates from the path in CertificateFile. The
    // bytes are only compared, so they need not form a usable certificate.
    TextFile::WriteBytes(authorities, "-----BEGIN CERTIFICATE-----\nMIIB\n-----END CERTIFICATE-----\n");
    settings.CertificateFile = authorities.ShellPath();
    settings.Save();
    EXPECT_EQ(PermissionsOf(CrashReportSettings::File()), kOwnerOnly);

    const CrashReportSettings back = CrashReportSettings::Load();
    EXPECT_EQ(back.Host, settings.Host);
    EXPECT_EQ(back.Port, 587);
    EXPECT_EQ(back.UserName, settings.UserName);
    // The semicolon survives inside a value, but the tab comes back as a space, so a password
    // holding a tab does not round-trip exactly.
    EXPECT_EQ(back.Password, QStringLiteral("s3cr\u00e9t; pass"));
    EXPECT_EQ(back.Sender, settings.Sender);
    EXPECT_EQ(back.CertificateFile, settings.CertificateFile);
    EXPECT_EQ(back.Certificates, TextFile::ReadBytes(authorities)) << "read for the mail socket";

    ModuleGlobals::Prefs = std::make_shared<Dictionary>();
    ModuleGlobals::FillPreferenceDefaults(*ModuleGlobals::Prefs);
    ModuleGlobals::LoadPreferences();
    ModuleGlobals::SavePreferences();
    // Searches for the plain ASCII start of the password, so neither the accented letter's
    // encoding nor the replaced tab can hide a match.
    EXPECT_FALSE(TextFile::ReadBytes(ModuleGlobals::PreferencesFile()).contains("s3cr"));
}

TEST_F(CrashReportSettingsTest, LooseFileIsTightenedAndBadPortKeepsTheDefault)
{
    ASSERT_TRUE(ModuleGlobals::EnsureDataFolder());
    const FolderItem file = CrashReportSettings::File();
    TextFile::WriteBytes(file, "Host\t;\tsmtp.example.org\nPort\t;\tnone\n");
    // Set explicitly after the write, so the file starts at 0644 whatever the umask is.
    QFile::setPermissions(file.ShellPath(), kOwnerOnly | QFileDevice::ReadGroup | QFileDevice::ReadOther);

    const CrashReportSettings settings = CrashReportSettings::Load();
    EXPECT_EQ(settings.Host, "smtp.example.org");
    EXPECT_EQ(settings.Port, 26);
    // Load alone tightens the mode; nothing was saved here.
    EXPECT_EQ(PermissionsOf(file), kOwnerOnly);
}

// A link as the settings file, to a file of the user's or to nothing: the
// target keeps its mode and its bytes (or stays missing), nothing is read
// through the link, and the user is told which file it is.
TEST_F(CrashReportSettingsTest, ALinkAsTheFileLeavesItsTargetAlone)
{
    ASSERT_TRUE(ModuleGlobals::EnsureDataFolder());
    const FolderItem file = CrashReportSettings::File();
    // Lies outside the data folder, in its parent, so the test removes it itself.
    const QString notes = ModuleGlobals::DataFolder().Parent().Child("notes.txt").ShellPath();
    constexpr QFileDevice::Permissions kShared = kOwnerOnly | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    for (const bool targetExists : {true, false}) {
        SCOPED_TRACE(targetExists ? "link to a file" : "dangling link");
        alerts.clear();
        QFile::remove(notes);
        // Removing a link deletes the link and not its target, hence the separate removal of the
        // notes. The path must be free before the new link is made.
        QFile::remove(file.ShellPath());
        if (targetExists) {
            TextFile::WriteBytes(FolderItem(notes), "Host\t;\tsmtp.example.org\n");
            ASSERT_TRUE(QFile::setPermissions(notes, kShared));
        }
        ASSERT_TRUE(QFile::link(notes, file.ShellPath()));

        const CrashReportSettings settings = CrashReportSettings::Load();
        EXPECT_TRUE(settings.Host.isEmpty()) << "nothing is read through the link";
        ASSERT_EQ(alerts.size(), 1);
        EXPECT_TRUE(alerts[0].contains(file.ShellPath()));
        EXPECT_THROW(settings.Save(), IOException);

        EXPECT_TRUE(file.IsLink());
        // In the dangling case, a write through the link would create the notes file.
        EXPECT_EQ(QFileInfo::exists(notes), targetExists);
        if (targetExists) {
            EXPECT_EQ(PermissionsOf(FolderItem(notes)), kShared);
            EXPECT_EQ(TextFile::ReadBytes(FolderItem(notes)), "Host\t;\tsmtp.example.org\n");
        }
    }
    QFile::remove(notes);
}

// A folder or a pipe in the settings file's place cannot be read: the
// start goes on without reports, says so once naming the entry, and leaves
// the entry as it was (a pipe with no writer must not hold the start).
TEST_F(CrashReportSettingsTest, AFolderOrAPipeAsTheFileIsNamedAndLeftAsItIs)
{
    ASSERT_TRUE(ModuleGlobals::EnsureDataFolder());
    const FolderItem file = CrashReportSettings::File();
    const QByteArray path = QFile::encodeName(file.ShellPath());
    struct Entry {
        const char* kind;
        std::function<bool()> make;
        std::function<bool()> stillThere;
    };
    const Entry entries[] = {
        {"folder", [&] { return ::mkdir(path.constData(), 0755) == 0; },
         [&] { return QFileInfo(file.ShellPath()).isDir() && QFile::permissions(file.ShellPath()).testFlag(QFileDevice::ExeOther); }},
        {"pipe", [&] { return ::mkfifo(path.constData(), 0644) == 0; },
         [&] {
             // lstat reads the entry's own type and mode without opening the pipe, which could
             // block.
             struct stat info = {};
             return ::lstat(path.constData(), &info) == 0 && S_ISFIFO(info.st_mode) && (info.st_mode & 0777) == 0644;
         }},
    };
    for (const Entry& entry : entries) {
        SCOPED_TRACE(entry.kind);
        alerts.clear();
        ASSERT_TRUE(entry.make());

        // Opening a pipe for reading waits for a writer, so a Load that tried it would hang here
        // instead of failing an expectation.
        const CrashReportSettings settings = CrashReportSettings::Load();
        EXPECT_TRUE(settings.Host.isEmpty());
        ASSERT_EQ(alerts.size(), 1);
        EXPECT_TRUE(alerts[0].contains(file.ShellPath())) << alerts[0].toStdString();
        EXPECT_TRUE(entry.stillThere()) << "the entry keeps its kind and its mode";
        // Removes a pipe or an empty folder alike, freeing the path for the next entry; it would
        // fail if Load had put something in the folder.
        ASSERT_EQ(::remove(path.constData()), 0);
    }
}

} // namespace
