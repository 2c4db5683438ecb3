#include "register/RegisterServices.h"

#include "framework/app/Application.h"

namespace RegisterServices {

std::function<FolderItem(const QList<FileFilter>&, const QString&)> AskSaveFile =
    [](const QList<FileFilter>&, const QString&) { return FolderItem(); };
std::function<FolderItem(const QList<FileFilter>&)> AskOpenFile = [](const QList<FileFilter>&) { return FolderItem(); };
std::function<bool()> QuitForGood = [] { return Application::ShuttingDown(); };
std::function<void()> PrintQueueChanged = [] {};

} // namespace RegisterServices
