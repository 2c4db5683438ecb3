#include "shell/CrashReportSettings.h"

#include "app/Alerts.h"
#include "app/DataFolder.h"
#include "app/KeyValueFile.h"
#include "app/Messages.h"
#include "framework/core/Dictionary.h"
#include "framework/core/RuntimeException.h"
#include "framework/io/TextFile.h"

#include <QFileDevice>

#include <optional>

namespace {

constexpr QFileDevice::Permissions kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// The bytes of the certificate file; nothing when it cannot be read, or
// holds nothing: an empty file vouches for no one, and the system's
// authorities in its place would trust more than the user named.
std::optional<QByteArray> ReadCertificates(const FolderItem& file)
{
    try {
        QByteArray bytes = TextFile::ReadBytes(file, CrashReportSettings::CertificateFileLimit);
        if (!bytes.isEmpty())
            return bytes;
    } catch (const IOException&) {
        // Said by the caller, with the file's name.
    }
    return std::nullopt;
}

} // namespace

FolderItem CrashReportSettings::File()
{
    return ModuleGlobals::DataFolder().Child(QStringLiteral("CrashReport.settings"));
}

CrashReportSettings CrashReportSettings::Load()
{
    CrashReportSettings settings;
    const FolderItem file = File();
    // A link could lead the mode change, or a file made in its place, to
    // any file of the user's: it is refused, and reports stay off.
    if (file.IsLink()) {
        Alerts::Show(Messages::CrashReportSettingsLink().arg(file.ShellPath()));
        return settings;
    }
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
    file.MakeOwnerOnly();
    Dictionary values;
    try {
        KeyValueFile::Parse(TextFile::ReadAll(file, TextEncoding::UTF8), values);
    } catch (const IOException&) {
        // A folder, a pipe or a device in its place: reports stay off, and
        // the user learns why rather than waiting for reports that never go.
        Alerts::Show(Messages::CrashReportSettingsUnreadable().arg(file.ShellPath()));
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
    settings.CertificateFile = values.Lookup(QStringLiteral("CertificateFile"), settings.CertificateFile);
    if (!settings.CertificateFile.isEmpty()) {
        // Read here, on the event loop, as every file is: a pipe named there
        // held the mail's worker in open() for good, and the quit with it.
        const FolderItem certificates(settings.CertificateFile);
        const std::optional<QByteArray> authorities = ReadCertificates(certificates);
        if (!authorities) {
            Alerts::Show(Messages::CrashReportSettingsUnreadable().arg(certificates.ShellPath()));
            return CrashReportSettings();
        }
        settings.Certificates = *authorities;
    }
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
    values.Value(QStringLiteral("CertificateFile"), CertificateFile);

    // A replacement written through a link would take the place of its
    // target, with the password in it.
    const FolderItem file = File();
    if (file.IsLink())
        throw IOException(QStringLiteral("Cannot write %1: it is a link").arg(file.ShellPath()));
    TextFile::WriteBytes(file, KeyValueFile::Compose(values).toUtf8(), kOwnerOnly);
}
