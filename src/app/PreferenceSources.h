#pragma once
// Which file each preference was read from, and the value it held there:
// "Vire.csv" at start, a layout file when one is loaded. A layout value the check cannot take is found where
// the layout is applied, long after the reading: there the file it came
// from is named and kept as a .bak before it is written again.
#include "framework/core/Dictionary.h"
#include "framework/io/FolderItem.h"

namespace PreferenceSources {

// The entries were read from the file into the preferences.
void ReadFrom(const FolderItem& file, const Dictionary& entries);

// The file that gave the preference this value; Nil when no file read
// gave it (the program set it since, or it was never read from a file).
FolderItem Of(const QString& key, const QString& value);

} // namespace PreferenceSources
