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

} // namespace QueueRecordMatch
