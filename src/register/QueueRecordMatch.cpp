#include "register/QueueRecordMatch.h"

#include "framework/ui/ListboxModel.h"
#include "register/RegisterRow.h"

namespace QueueRecordMatch {

namespace {

// The register keeps a comma of a loaded row as U+201A.
QString Plain(QString text)
{
    return text.replace(QChar(0x201A), QLatin1Char(',')).trimmed();
}

} // namespace

bool Belongs(const QueueRecord& record, const ListboxModel& table, int row)
{
    using namespace RegisterRow;
    if (!record.IsCheck())
        return false;
    const qint64 amount = Check::AmountCents(table.Cell(row, CellAmount));
    if (!(amount < 0))
        return false;
    const Check& check = record.check;
    return -amount == check.cents && Plain(check.number) == Plain(table.Cell(row, CellNumber))
        && Plain(check.date) == Plain(table.Cell(row, CellDate))
        && Plain(check.payee) == Plain(table.Cell(row, CellPayee));
}

int RecordOfRow(const QList<QueueRecord>& queue, const ListboxModel& table, int row)
{
    for (qsizetype i = queue.size() - 1; i >= 0; --i) {
        if (Belongs(queue[i], table, row))
            return int(i);
    }
    return -1;
}

} // namespace QueueRecordMatch
