#pragma once
// The print-queue file "<account>.pq" in the data folder: the account's
// queued checks while its queue is out of memory, one record a line in
// queue order, UTF-8 text (MacRoman in files that are not valid UTF-8,
// as older versions wrote them). Reading takes the records into
// ModuleGlobals::PrintQueue and deletes the file; the queue is written back
// at quit.
#include "framework/io/FolderItem.h"

namespace ModuleGlobals {

// Writes every non-empty record of the queue as one line, replacing the
// file whole; nothing when the queue is empty or f is Nil. IOException
// when the file cannot be written (the old file then stays as it was).
void SavePrintQueue(const FolderItem& f);

// When f exists: replaces the queue with the file's non-empty lines (any
// line ending) and deletes the file. A read error shows "Error accessing
// file.", empties the queue and keeps the file, the only copy of those
// checks.
void LoadPrintQueue(const FolderItem& f);

} // namespace ModuleGlobals
