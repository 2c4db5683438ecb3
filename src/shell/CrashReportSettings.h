#pragma once
// Where crash reports are mailed from: the SMTP server, its account, the
// sender address and who vouches for the server's certificate. They hold a password, so they live in a file of their own
// in the data folder that only the user can read ("CrashReport.settings",
// key-value lines in UTF-8), never in the preferences. The password is
// never logged or shown.
#include "framework/io/FolderItem.h"

#include <QByteArray>
#include <QString>

class CrashReportSettings
{
public:
    QString Host;
    int Port = 26;
    QString UserName;   // the account name, also the report's recipient
    QString Password;
    QString Sender;     // the report's From address
    // The authorities that vouch for the server's certificate (a PEM
    // file); empty: the system's.
    QString CertificateFile;
    // What Load read of that file, for the mail socket.
    QByteArray Certificates;
    // The largest certificate file read: every authority a system trusts
    // takes a fifth of it.
    static constexpr qint64 CertificateFileLimit = qint64{1024} * 1024;

    static FolderItem File();

    // The settings of the file; the defaults when it is missing or cannot
    // be read. A missing file is created with the defaults for the user to
    // fill in; an existing one is made readable by its owner only. A link
    // in its place is neither read nor changed nor written through: the
    // user is told, and the defaults (no report) hold. The certificate file
    // it names is read as every file is (a regular file, within
    // CertificateFileLimit); one that cannot be is named to the user, and
    // the defaults hold.
    static CrashReportSettings Load();

    // Writes the file, readable and writable by its owner only.
    // IOException when it cannot be written, or is a link.
    void Save() const;
};
