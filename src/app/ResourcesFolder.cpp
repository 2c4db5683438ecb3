/*
 * Keeps the folder in a function-local static, checked again at each call.
 */
#include "app/ResourcesFolder.h"

#include "framework/io/SpecialFolder.h"

FolderItem ResourcesFolder()
{
    static FolderItem cached;
    if (cached.IsNull() || !cached.Exists())
        cached = SpecialFolder::Resources();
    return cached;
}
