#pragma once
// The account's register file, "<account>.csv": one line per row, row 0
// first, the eight cells joined by TAB, cell 4 written "1" for a cleared row
// and "0" otherwise, every "," written as U+201A; MacRoman text, any line
// ending accepted on reading.
//
// A register file that could not be read completely is remembered: the
// next write over it first keeps the old file as "<name>.bak", so that rows
// the program could not read are never lost.
#include "framework/io/FolderItem.h"

#include <QByteArray>

#include <QString>

#include <functional>

class ListboxModel;

namespace RegisterFile {

// Writes every row; a nil file writes nothing. IOException when the file
// cannot be written (the old file then stays as it was).
void Save(ListboxModel& table, const FolderItem& file);
// What Save writes to the file, made later (on another thread, say) from a
// copy of the rows taken now; the table may change meanwhile. An unread
// file is kept as "<name>.bak" now. IOException when that copy fails.
std::function<QByteArray()> Contents(const ListboxModel& table, const FolderItem& file);

// Replaces the rows by those of the file, or by the loader's opening row
// when there are none; sets the register's column kinds and
// ModuleGlobals::CurrentCheckRow to the row count. A read failure shows
// "Error accessing file." and keeps the rows read before it. Returns false
// on a read failure.
bool Load(ListboxModel& table, const FolderItem& file);
// The same from the file's text, already read.
void LoadText(ListboxModel& table, const QString& text);

// Whether any line of the text has the register's form: a row's eight
// cells, so at least seven TABs. A text without one is no register.
bool HasRegisterLine(const QString& text);

// One register line as the file holds it, and back into a row.
QString RowLine(const ListboxModel& table, int row);
void AppendRowFromLine(ListboxModel& table, const QString& line);

// Whether the last read of the file failed (so a save keeps a .bak first).
bool ReadFailed(const FolderItem& file);

// Replaces how the file's bytes are read (tests); empty restores the file system.
void SetByteReader(std::function<QByteArray(const FolderItem&)> reader);

} // namespace RegisterFile
