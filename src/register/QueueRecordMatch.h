#pragma once
// Which print-queue record belongs to a register row: the row is a check (a
// negative amount) with the record's check number, date, payee and amount;
// a deposit never owns a queued check.
#include "text/QueueRecord.h"

#include <QList>

class ListboxModel;

namespace QueueRecordMatch {

bool Belongs(const QueueRecord& record, const ListboxModel& table, int row);

// The index of the queued record that belongs to the row, looking from
// the newest record back; -1 when none does.
int RecordOfRow(const QList<QueueRecord>& queue, const ListboxModel& table, int row);

// A cell of a register row took a new text in place of `before`: the
// queued check that belonged to the row as it was (found as RecordOfRow
// finds it) takes the row's new date, number, payee, amount or memo, so
// that the queue, its file and the paper say what the register says. A row
// whose new amount makes it a deposit is no check any more: its record
// leaves the queue; a row whose amount is emptied (to be typed anew) leaves
// its check the amount it had. Whether the queue changed.
bool FollowCellChange(QList<QueueRecord>& queue, const ListboxModel& table, int row, int column,
                      const QString& before);

} // namespace QueueRecordMatch
