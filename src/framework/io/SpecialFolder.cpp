#include "framework/io/SpecialFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace SpecialFolder {

namespace {

FolderItem Standard(QStandardPaths::StandardLocation location)
{
    return FolderItem(QStandardPaths::writableLocation(location));
}

QString ExecutableDir()
{
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath().section(QLatin1Char('/'), 0, -2);
}

} // namespace

FolderItem ApplicationData()
{
    // The variable's bytes as they are: Qt would decode a name that is no
    // UTF-8 into another one, and the program would make that folder
    // beside the user's. A relative path is no data folder.
    const QByteArray named = qgetenv("XDG_DATA_HOME");
    if (named.startsWith('/'))
        return FolderItem::FromNativePath(named);
    return UserHome().Child(QStringLiteral(".local/share"));
}

FolderItem Documents()
{
    return Standard(QStandardPaths::DocumentsLocation);
}

FolderItem Desktop()
{
    return Standard(QStandardPaths::DesktopLocation);
}

FolderItem Temporary()
{
    return FolderItem(QDir::tempPath());
}

FolderItem UserHome()
{
    // As ApplicationData reads its variable.
    const QByteArray home = qgetenv("HOME");
    return home.startsWith('/') ? FolderItem::FromNativePath(home) : FolderItem(QDir::homePath());
}

FolderItem Resources()
{
    FolderItem beside = FolderItem(ExecutableDir()).Child(QStringLiteral("resources"));
    if (beside.Directory())
        return beside;
    return FolderItem(QStringLiteral(QM_SOURCE_RESOURCES));
}

} // namespace SpecialFolder
