#pragma once
// The account's register file, "<account>.csv": one line per row, row 0
// first, the eight cells joined by TAB, cell 4 written "1" for a cleared row
// and "0" otherwise, every "," written as U+201A; any line ending accepted
// on reading. Written in UTF-8, so that every name typed comes back; read as
// UTF-16 when the bytes begin with its byte-order mark (a file saved as
// "Unicode text", kept as its .bak before it is written back in UTF-8), as
// UTF-8 when the bytes are UTF-8, else as MacRoman (older files).
//
// A register file that could not be read, or does not read as a register,
// is remembered (UnreadFiles): the next write over it first sets the old
// file aside as "<name>.bak", so that rows the program could not read are
// never lost.
#include "framework/io/FolderItem.h"
#include "framework/io/TextFile.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>

class ListboxModel;

namespace RegisterFile {

// Writes every row; a nil file writes nothing. IOException when the file
// cannot be written (the old file then stays as it was).
void Save(ListboxModel& table, const FolderItem& file);
// What Save writes to the file, made later (on another thread, say) from a
// snapshot of the rows taken now, which costs nothing however long the
// register; the table may change meanwhile. (The write sets an unread file
// aside, UnreadFiles.)
std::function<QByteArray()> Contents(const ListboxModel& table);

// Replaces the rows by those of the file, or by the loader's opening row
// when there are none; sets the register's column kinds and
// ModuleGlobals::CurrentCheckRow to the row count. A read failure shows
// "Error accessing file." with the reason and leaves the opening row alone.
// Lines that cannot be read are left out and the other rows load: the rows
// read then take the file's place at once, the file as it was kept beside
// as a .bak, and the message names both the lines and the .bak.
// Returns false on a read failure.
bool Load(ListboxModel& table, const FolderItem& file);
// The same from the file's text, already read.
void LoadText(ListboxModel& table, const QString& text);

// Whether any line of the text has the register's form: a row's eight
// cells, so at least seven TABs. A text without one is no register.
bool HasRegisterLine(const QString& text);

// One register line, as the file holds it, into a row.
void AppendRowFromLine(ListboxModel& table, QStringView line);

// What can be read of a register file: its lines but those that hold what
// no register holds (TextFile::WithoutBinaryLines: a NUL, or text in a cell
// beyond the eighth), and the numbers of those left out.
// IOException when the file cannot be read (it is then remembered as
// unread). Whether what was read is a register is HasRegisterLine's to say.
TextFile::Readable ReadFile(const FolderItem& file);
// The message for lines left out of a file: which lines, and where the
// file as it was went (Nil when it stays in its place).
QString UnreadLinesMessage(const FolderItem& file, const QList<int>& lines, const FolderItem& keptAs);

} // namespace RegisterFile
