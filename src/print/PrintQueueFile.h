#pragma once
// The print-queue file "<account>.pq" in the data folder: the account's
// queued checks while its queue is out of memory, one record a line in
// queue order, UTF-8 text (MacRoman in files that are not valid UTF-8,
// as older versions wrote them). Reading takes the records into
// ModuleGlobals::PrintQueue and leaves the file in place until the queue is
// written back (at quit, or when another account is chosen): a write that
// fails then, on a full disk say, still leaves the queued checks on disk.
#include "framework/io/FolderItem.h"

#include <QByteArray>

#include <optional>

namespace ModuleGlobals {

// Writes every non-empty record of the queue as one line, replacing the
// file whole; an empty queue removes the file instead (nothing for a Nil
// f), unless this run could not read it (UnreadFiles): it then stays.
// IOException when the file cannot be written or removed (the old file
// then stays as it was).
void SavePrintQueue(const FolderItem& f);
// What SavePrintQueue makes of the queue as it is now: the file's bytes,
// or none when the file is to be removed.
std::optional<QByteArray> PrintQueueContents();

// When f exists: replaces the queue with the file's non-empty lines (any
// line ending); the file stays. A read error, or a file that holds lines
// but no record, shows "Error accessing file." with the reason and empties
// the queue; the file is remembered as unread.
void LoadPrintQueue(const FolderItem& f);

} // namespace ModuleGlobals
