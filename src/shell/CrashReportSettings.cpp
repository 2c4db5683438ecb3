#include "shell/CrashReportSettings.h"

#include "app/DataFolder.h"
#include "app/KeyValueFile.h"
#include "framework/core/Dictionary.h"
#include "framework/core/RuntimeException.h"
#include "framework/io/TextFile.h"

#include <QFile>

namespace {

constexpr QFileDevice::Permissions kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

} // namespace

FolderItem CrashReportSettings::File()
{
    return ModuleGlobals::DataFolder().Child(QStringLiteral("CrashReport.settings"));
}

CrashReportSettings CrashReportSettings::Load()
{
    CrashReportSettings settings;
    const FolderItem file = File();
    if (!file.Exists()) {
        if (ModuleGlobals::EnsureDataFolder()) {
            try {
                settings.Save();
            } catch (const IOException&) {
                // Reports stay off until the file can be made.
            }
        }
        return settings;
    }
    QFile::setPermissions(file.ShellPath(), kOwnerOnly);
    Dictionary values;
    try {
        KeyValueFile::Parse(TextFile::ReadAll(file, TextEncoding::UTF8), values);
    } catch (const IOException&) {
        return settings;
    }
    settings.Host = values.Lookup(QStringLiteral("Host"), settings.Host);
    bool portIsNumber = false;
    const int port = values.Lookup(QStringLiteral("Port"), QString()).trimmed().toInt(&portIsNumber);
    if (portIsNumber && port > 0 && port < 65536)
        settings.Port = port;
    settings.UserName = values.Lookup(QStringLiteral("UserName"), settings.UserName);
    settings.Password = values.Lookup(QStringLiteral("Password"), settings.Password);
    settings.Sender = values.Lookup(QStringLiteral("Sender"), settings.Sender);
    return settings;
}

void CrashReportSettings::Save() const
{
    Dictionary values;
    values.Value(QStringLiteral("Host"), Host);
    values.Value(QStringLiteral("Port"), QString::number(Port));
    values.Value(QStringLiteral("UserName"), UserName);
    values.Value(QStringLiteral("Password"), Password);
    values.Value(QStringLiteral("Sender"), Sender);

    TextFile::WriteBytes(File(), KeyValueFile::Compose(values).toUtf8(), kOwnerOnly);
}
