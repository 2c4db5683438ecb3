#pragma once
// The numbers the preferences hold, each with the range its use can take:
// a check's height and the page offsets within a page, margins within a
// page's length, the next check numbers within the check's number field,
// window places on the screen. A number read from a file beyond its range
// would overflow where it is used.
#include "framework/core/Dictionary.h"
#include "framework/io/FolderItem.h"

#include <QStringList>

namespace PreferenceNumbers {

// Whether the stored text of the preference is within the range of its
// use; a key with no range always is.
bool WithinRange(const QString& key, const QString& stored);

// Brings every number of the dictionary beyond its range to the nearer end
// of it, written as a number (a text that is no number counts as 0, as its
// readers take it); a check's height beyond its range (less than an inch,
// more than a legal page) takes its default instead. Returns the keys it
// changed.
QStringList Clamp(Dictionary& prefs);

// Clamps the entries just read from the file; when a number was beyond its
// range the file is kept as a .bak before it is written again, and the
// message names it and the entries, once.
void ClampRead(const FolderItem& file, Dictionary& read);

} // namespace PreferenceNumbers
