#pragma once
// The preferences file "Vire.csv" in the data folder: the whole of
// ModuleGlobals::Prefs, in the key-value file format.
#include "framework/core/Dictionary.h"
#include "framework/io/FolderItem.h"

#include <QByteArray>

#include <optional>

namespace ModuleGlobals {

// "Vire.csv" in the data folder.
FolderItem PreferencesFile();

// Fills the defaults into the dictionary, in their fixed order.
void FillPreferenceDefaults(Dictionary& prefs);

// Reads "Vire.csv" over Prefs, creating the data folder when it is missing.
// A file that exists but cannot be read (or is damaged) leaves Prefs as it
// was, tells the user, and is set aside as "Vire.csv.bak" before the next
// save replaces it (UnreadFiles). A number beyond the range its use can take
// is brought within it (PreferenceNumbers), with one message, and the file
// as it was is kept as that .bak too. What was read is remembered as this
// file's (PreferenceSources).
void LoadPreferences();

// Writes Prefs to "Vire.csv"; nothing when Prefs is not made or the data
// folder cannot be made. A write error (IOException) reaches the caller.
void SavePreferences();
// What SavePreferences writes, for Prefs as it is now (the write sets an
// unread file aside as "Vire.csv.bak", UnreadFiles). None when there is
// nothing to write (no Prefs, no data folder).
std::optional<QByteArray> PreferencesContents();

} // namespace ModuleGlobals
