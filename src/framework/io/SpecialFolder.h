#pragma once
#include "framework/io/FolderItem.h"

// The well-known folders of the user and of the program.
namespace SpecialFolder {

// $XDG_DATA_HOME when it names an absolute path, else ~/.local/share;
// both taken byte for byte, whatever the encoding of their names.
FolderItem ApplicationData();
FolderItem Documents();
FolderItem Desktop();
FolderItem Temporary();
// $HOME, byte for byte.
FolderItem UserHome();
// The program's own resources: the "resources" folder beside the
// executable when there is one, else the source tree's resources folder.
FolderItem Resources();

} // namespace SpecialFolder
