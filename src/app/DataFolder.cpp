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
    if (!folder.Exists()) {
        // The user's application-data folder itself may be missing too.
        const FolderItem parent = folder.Parent();
        if (!parent.IsNull() && !parent.Exists())
            parent.CreateAsFolder();
        folder.CreateAsFolder();
    }
    return folder.Exists() && folder.Directory();
}

} // namespace ModuleGlobals
