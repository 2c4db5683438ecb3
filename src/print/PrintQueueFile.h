#pragma once
// The print-queue file "<account>.pq" in the data folder: the account's
// queued checks while its queue is out of memory, one record a line in
// queue order (QueueRecord::Line), UTF-8 text (MacRoman in files that are
// not valid UTF-8, as older versions wrote them). Reading takes the records
// into ModuleGlobals::PrintQueue and leaves the file in place; the file is
// written with the other check files (CheckFiles), so a write that fails,
// on a full disk say, still leaves the queued checks on disk.
#include "framework/io/FolderItem.h"

#include <QByteArray>

#include <optional>

namespace PrintModule {

// The file's bytes for the queue as it is kept (QueueToKeep), every record
// a line; none when nothing is queued and the file is to be removed.
std::optional<QByteArray> PrintQueueContents();

// When f exists: replaces the queue with the file's non-empty lines (any
// line ending); the file stays. A read error, or a file that holds lines
// but no record, shows "Error accessing file." with the reason and empties
// the queue; the file is remembered as unread (it is then neither removed
// nor written over unseen).
void LoadPrintQueue(const FolderItem& f);

} // namespace PrintModule
