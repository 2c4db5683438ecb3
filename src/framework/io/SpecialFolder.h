#pragma once
#include "framework/io/FolderItem.h"

// The well-known folders of the user and of the program.
namespace SpecialFolder {

// $XDG_DATA_HOME, else ~/.local/share.
FolderItem ApplicationData();
FolderItem Documents();
FolderItem Desktop();
FolderItem Temporary();
FolderItem UserHome();
// The program's own resources: the "resources" folder beside the
// executable when there is one, else the source tree's resources folder.
FolderItem Resources();

} // namespace SpecialFolder
