#pragma once
// What the fuzz targets of the program's own files share: one scratch
// folder for the run (in memory when /dev/shm exists), files written and
// read byte for byte, and alerts caught instead of shown.
#include "app/Alerts.h"
#include "framework/io/FolderItem.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdlib>

namespace FileFuzz {

inline FolderItem Scratch(const QString& name)
{
    static QTemporaryDir folder(QDir(QStringLiteral("/dev/shm")).exists()
                                    ? QStringLiteral("/dev/shm/qm-fuzz-XXXXXX")
                                    : QDir::tempPath() + QStringLiteral("/qm-fuzz-XXXXXX"));
    return FolderItem(folder.path()).Child(name);
}

inline void PutBytes(const FolderItem& file, const QByteArray& bytes)
{
    QFile out(file.ShellPath());
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(bytes) != bytes.size())
        std::abort();
}

inline QByteArray GetBytes(const FolderItem& file)
{
    QFile in(file.ShellPath());
    if (!in.open(QIODevice::ReadOnly))
        std::abort();
    return in.readAll();
}

// The alerts shown since the last call; none are expected from a file that
// exists and can be read, whatever its bytes.
inline QStringList& CaughtAlerts()
{
    static QStringList alerts = [] {
        Alerts::SetPresenter([](const QString& message) { CaughtAlerts().append(message); });
        return QStringList();
    }();
    return alerts;
}

} // namespace FileFuzz
