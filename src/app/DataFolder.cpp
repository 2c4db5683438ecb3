#include "app/DataFolder.h"

#include "framework/io/SpecialFolder.h"

namespace ModuleGlobals {

FolderItem DataFolder()
{
    return SpecialFolder::ApplicationData().Child(AppDataFolder);
}

bool EnsureDataFolder()
{
    const FolderItem folder = DataFolder();
    if (!folder.Exists())
        folder.CreateAsFolder();  // with the application-data folder when that is missing too
    return folder.Exists() && folder.Directory();
}

} // namespace ModuleGlobals
