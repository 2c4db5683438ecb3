#include "framework/io/FolderItem.h"

#include "framework/io/FileReplacement.h"
#include "framework/io/UnreadFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

FolderItem::FolderItem(const QString& path)
    : path(path.isEmpty() ? QString() : QDir::cleanPath(QDir::current().absoluteFilePath(path)))
{
}

QByteArray FolderItem::NativePath() const
{
    return QFile::encodeName(path);
}

FolderItem FolderItem::Child(const QString& name) const
{
    if (IsNull())
        return FolderItem();
    return FolderItem(path + QLatin1Char('/') + name);
}

FolderItem FolderItem::Parent() const
{
    if (IsNull() || path == QLatin1String("/"))
        return FolderItem();
    return FolderItem(QFileInfo(path).absolutePath());
}

QList<FolderItem> FolderItem::Children() const
{
    QList<FolderItem> children;
    if (!Directory())
        return children;
    const QStringList names =
        QDir(path).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& name : names)
        children.append(Child(name));
    return children;
}

QString FolderItem::URLPath() const
{
    if (IsNull())
        return QString();
    const QString url = QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded);
    return Directory() && !url.endsWith(QLatin1Char('/')) ? url + QLatin1Char('/') : url;
}

bool FolderItem::Exists() const
{
    return !IsNull() && QFileInfo::exists(path);
}

bool FolderItem::Directory() const
{
    return !IsNull() && QFileInfo(path).isDir();
}

bool FolderItem::IsLink() const
{
    return !IsNull() && QFileInfo(path).isSymLink();
}

QString FolderItem::Name() const
{
    return path == QLatin1String("/") ? path : QFileInfo(path).fileName();
}

int64_t FolderItem::Length() const
{
    return IsNull() ? 0 : QFileInfo(path).size();
}

Date FolderItem::ModificationDate() const
{
    return Date::FromQDateTime(QFileInfo(path).lastModified());
}

bool FolderItem::CreateAsFolder() const
{
    return !IsNull() && QDir().mkpath(path);
}

bool FolderItem::Delete() const
{
    // A file this run could not read may hold the only copy of its data.
    if (IsNull() || UnreadFiles::Contains(*this))
        return false;
    const QFileInfo info(path);
    if (info.isDir() && !info.isSymLink())
        return QDir().rmdir(path);
    return QFile::remove(path);
}

bool FolderItem::CopyFileTo(const FolderItem& dest) const
{
    if (IsNull() || dest.IsNull() || Directory())
        return false;
    const FolderItem target = dest.Directory() ? dest.Child(Name()) : dest;
    if (target == *this)
        return true;
    QFile source(path);
    if (!source.open(QIODevice::ReadOnly))
        return false;
    FileReplacement out(target);
    if (!out.Open())
        return false;
    char buffer[64 * 1024];
    for (qint64 n; (n = source.read(buffer, sizeof buffer)) > 0;)
        if (!out.Write(buffer, n))
            return false;
    if (source.error() != QFileDevice::NoError)
        return false;
    return out.Commit();
}

bool FolderItem::MoveFileTo(const FolderItem& dest) const
{
    if (IsNull() || dest.IsNull())
        return false;
    const FolderItem target = dest.Directory() ? dest.Child(Name()) : dest;
    return QDir().rename(path, target.path);
}

bool FolderItem::MakeOwnerOnly() const
{
    if (IsNull())
        return false;
    // Opened without following a link and without waiting on a pipe; the
    // mode is then changed on what was opened, which a link swapped in
    // meanwhile cannot redirect.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat info = {};
    const bool done = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)
                      && ((info.st_mode & 07777) == (S_IRUSR | S_IWUSR) || ::fchmod(fd, S_IRUSR | S_IWUSR) == 0);
    ::close(fd);
    return done;
}

FolderItem GetFolderItem(const QString& path)
{
    return FolderItem(path);
}
