#pragma once
// The links a write of this run replaced by a file of its own. A file is
// never written through a link (FileReplacement renames the new file over
// the link itself), so a register linked into a synced folder becomes a
// plain file in the data folder at its first write, and the file the link
// led to is no longer updated: the program says so, once for each link.
// Writes run on the event loop and on background writers alike.
#include "framework/io/FolderItem.h"

#include <QList>

namespace ReplacedLinks {

struct Replaced
{
    // Where the link was, a file of its own now.
    FolderItem link;
    // The file it led to, which stays as it was.
    FolderItem target;
};

// Notes that the link at `link`, which led to `target` (as the link reads,
// relative or not), was just replaced.
void Note(const FolderItem& link, const QByteArray& target);
// The links replaced since the last call, each once.
QList<Replaced> Take();

} // namespace ReplacedLinks
