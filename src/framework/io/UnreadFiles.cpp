#include "framework/io/UnreadFiles.h"

#include "framework/core/RuntimeException.h"

#include <QMutex>
#include <QSet>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>

namespace UnreadFiles {

namespace {

// Files are read on the event loop and written by a background writer too.
QMutex& Guard()
{
    static QMutex guard;
    return guard;
}

QSet<QString>& Files()
{
    static QSet<QString> files;
    return files;
}

// An entry of any kind (a dangling link or a pipe included) takes the name.
bool Taken(const FolderItem& item)
{
    struct stat entry = {};
    return ::lstat(item.NativePath().constData(), &entry) == 0;
}

FolderItem BackupName(const FolderItem& file, int n)
{
    const QString path = file.ShellPath();
    return FolderItem(n == 1 ? path + QStringLiteral(".bak")
                             : path + QLatin1Char('.') + QString::number(n) + QStringLiteral(".bak"));
}

} // namespace

void Remember(const FolderItem& file)
{
    const QMutexLocker lock(&Guard());
    if (!file.IsNull())
        Files().insert(file.ShellPath());
}

IOException Refused(const FolderItem& file, const QString& why)
{
    Remember(file);
    // Said of a file of the user's that was only to be read as well, so it
    // promises the .bak only for a write that takes the file's place.
    return IOException(why + QStringLiteral("; it stays as it is, and is kept as a .bak file before any new one is "
                                            "written in its place"));
}

IOException Damaged(const FolderItem& file, const QString& kind)
{
    return Refused(file, QStringLiteral("%1 does not read as %2").arg(file.ShellPath(), kind));
}

bool HoldsBinary(const QString& text)
{
    return text.contains(QChar(0));
}

void Forget(const FolderItem& file)
{
    const QMutexLocker lock(&Guard());
    Files().remove(file.ShellPath());
}

bool Contains(const FolderItem& file)
{
    const QMutexLocker lock(&Guard());
    return !file.IsNull() && Files().contains(file.ShellPath());
}

FolderItem SetAside(const FolderItem& file)
{
    // Held throughout, so that two writers never move the same file.
    const QMutexLocker lock(&Guard());
    if (file.IsNull() || !Files().contains(file.ShellPath()))
        return {};
    if (!Taken(file)) {
        Files().remove(file.ShellPath());
        return {};
    }
    // A rename, not a copy: it works on a file nobody may read, and moves a
    // link or a pipe itself rather than what it leads to. It never replaces
    // a backup kept earlier.
    const QByteArray from = file.NativePath();
    for (int n = 1;; ++n) {
        FolderItem backup = BackupName(file, n);
        if (Taken(backup))
            continue;
        const QByteArray to = backup.NativePath();
        int moved = ::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE);
        if (moved != 0 && errno == EINVAL) // a file system that cannot promise it: the name was free just now
            moved = std::rename(from.constData(), to.constData());
        if (moved == 0) {
            Files().remove(file.ShellPath());
            return backup;
        }
        if (errno != EEXIST)
            throw IOException(QStringLiteral("Cannot set %1 aside as %2: %3")
                                  .arg(file.ShellPath(), backup.Name(), QString::fromLocal8Bit(std::strerror(errno))));
    }
}

void Clear()
{
    const QMutexLocker lock(&Guard());
    Files().clear();
}

} // namespace UnreadFiles
