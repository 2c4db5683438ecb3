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
    return Standard(QStandardPaths::GenericDataLocation);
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
    return FolderItem(QDir::homePath());
}

FolderItem Resources()
{
    FolderItem beside = FolderItem(ExecutableDir()).Child(QStringLiteral("resources"));
    if (beside.Directory())
        return beside;
    return FolderItem(QStringLiteral(QM_SOURCE_RESOURCES));
}

} // namespace SpecialFolder
