#pragma once
// The comma-separated backup of the register: a header line (the first
// line of the last file imported in this run, empty when none was), then
// one line of thirteen comma-separated fields per row: date, number, payee,
// memo, "checked" for a cleared row, amount, balance, comments and five
// empty fields. A "," inside a cell is written as a blank. UTF-8 text, no
// conversion either way.
#include "framework/io/FolderItem.h"

class ListboxModel;

namespace RegisterBackup {

// IOException when the file cannot be written.
void Write(const ListboxModel& table, const FolderItem& file);

// The backup file's text (UTF-8). IOException when it cannot be read.
QString FileText(const FolderItem& file);
// Imports the rows of a backup's text, after emptying the register when
// `replace` is set; the first line becomes RegisterModule::RecordsHeader. An
// empty register gets the bare opening row. Sets the column kinds and
// CurrentCheckRow.
void ReadText(ListboxModel& table, const QString& text, bool replace);

// Whether any line after the header has the backup's form: thirteen
// fields. A text without one is no backup of a register.
bool HasRecordLine(const QString& text);

} // namespace RegisterBackup
