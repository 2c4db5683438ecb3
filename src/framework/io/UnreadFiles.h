#pragma once
// The files of this run that exist but could not be read, or did not read
// as what they should hold (too large, not a regular file, damaged). Such a
// file may hold the only copy of the user's data, so for the rest of the
// run it is never written over nor removed: where a new file must be
// written in its place, the old one is first set aside under the first free
// name of "<name>.bak", "<name>.2.bak", "<name>.3.bak" ... (FileReplacement
// does so when it commits; FolderItem::Delete and FileGroup never remove
// it).
#include "framework/core/RuntimeException.h"
#include "framework/io/FolderItem.h"

#include <QString>

namespace UnreadFiles {

void Remember(const FolderItem& file);
// For a file that exists and was refused (`why`: "Cannot open <file>:
// Permission denied"): remembers it and gives the exception that says so
// and that the file is kept, for the reader to throw.
IOException Refused(const FolderItem& file, const QString& why);
// For a file whose bytes were read but do not make what it should hold
// (`kind`, "a register" ...): the same, saying so.
IOException Damaged(const FolderItem& file, const QString& kind);
// Whether a text read from a file holds what no text file of the program
// holds (a NUL character): the bytes are something else.
bool HoldsBinary(const QString& text);
// The file was read whole after all (a later read succeeded).
void Forget(const FolderItem& file);
bool Contains(const FolderItem& file);

// Moves a remembered file that still exists aside and forgets it; returns
// where it went (Nil when there was nothing to move). IOException when it
// cannot be moved: then nothing may replace it.
FolderItem SetAside(const FolderItem& file);

// Forgets every file (tests start each case afresh).
void Clear();

} // namespace UnreadFiles
