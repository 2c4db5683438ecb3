#pragma once
// Which print-queue record belongs to a register row. A queued record has
// seven TAB-separated fields: routing, account, check number, date, payee,
// amount, memo. It belongs to a row when the row is a check (a negative
// amount) with the same check number, date, payee and amount; a deposit
// never owns a queued check.
#include <QString>
#include <QStringList>

class ListboxModel;

namespace QueueRecordMatch {

bool Belongs(const QString& record, const ListboxModel& table, int row);

// The index of the queued record that belongs to the row, looking from
// the newest record back; -1 when none does.
int RecordOfRow(const QStringList& queue, const ListboxModel& table, int row);

} // namespace QueueRecordMatch
