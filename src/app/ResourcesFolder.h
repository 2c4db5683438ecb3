#pragma once
#include "framework/io/FolderItem.h"

// The folder of resources shipped with the program ("Template.rtf",
// "DefaultControlsPosition.csv", "BackImages.zip", the manual pages, the
// pictures and translations). Found on first use and kept; found again
// whenever the kept folder no longer exists.
FolderItem ResourcesFolder();
