#pragma once
#include "framework/io/FolderItem.h"

#include <QString>

namespace ModuleGlobals {

// The program's display name and the name of its data folder.
inline const QString AppName = QStringLiteral("Quillmark III");
inline const QString AppDataFolder = QStringLiteral("com.orvanel.quillmarkIII");

// The data folder: every file of the program except its resources lives
// there. It may not exist yet.
FolderItem DataFolder();

// Creates the data folder when it is missing; whether it exists afterwards.
bool EnsureDataFolder();

} // namespace ModuleGlobals
