#pragma once
// The account's register file, "<account>.csv": one line per row, row 0
// first, the eight cells joined by TAB, cell 4 written "1" for a cleared row
// and "0" otherwise, every "," written as U+201A; any line ending accepted
// on reading. Written in UTF-8, so that every name typed comes back; read as
// UTF-8 when the bytes are UTF-8, else as MacRoman (older files).
//
// A register file that could not be read, or does not read as a register,
// is remembered (UnreadFiles): the next write over it first sets the old
// file aside as "<name>.bak", so that rows the program could not read are
// never lost.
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
// copy of the rows taken now; the table may change meanwhile. (The write
// sets an unread file aside, UnreadFiles.)
std::function<QByteArray()> Contents(const ListboxModel& table);

// Replaces the rows by those of the file, or by the loader's opening row
// when there are none; sets the register's column kinds and
// ModuleGlobals::CurrentCheckRow to the row count. A read failure shows
// "Error accessing file." with the reason and leaves the opening row alone.
// Returns false on a read failure.
bool Load(ListboxModel& table, const FolderItem& file);
// The same from the file's text, already read.
void LoadText(ListboxModel& table, const QString& text);

// Whether any line of the text has the register's form: a row's eight
// cells, so at least seven TABs. A text without one is no register.
bool HasRegisterLine(const QString& text);

// One register line as the file holds it, and back into a row.
QString RowLine(const ListboxModel& table, int row);
void AppendRowFromLine(ListboxModel& table, const QString& line);

// The text of a register file. IOException when it cannot be read, or holds
// binary bytes, or is not empty and has no register line (the file is then
// remembered as unread).
QString FileText(const FolderItem& file);

} // namespace RegisterFile
