#include "register/QueueRecordMatch.h"

#include "framework/ui/ListboxModel.h"
#include "register/RegisterRow.h"
#include "text/Check.h"

namespace QueueRecordMatch {

namespace {

enum Fields { FieldNumber = 2, FieldDate = 3, FieldPayee = 4, FieldAmount = 5, FieldCount = 7 };

// The register keeps a comma of a loaded row as U+201A.
QString Plain(QString text)
{
    return text.replace(QChar(0x201A), QLatin1Char(',')).trimmed();
}

} // namespace

bool Belongs(const QString& record, const ListboxModel& table, int row)
{
    using namespace RegisterRow;
    const QStringList fields = record.split(QLatin1Char('\t'));
    if (fields.size() < FieldCount)
        return false;
    const qint64 amount = Check::AmountCents(table.Cell(row, CellAmount));
    if (!(amount < 0))
        return false;
    return -amount == Check::AmountCents(fields[FieldAmount])
        && Plain(fields[FieldNumber]) == Plain(table.Cell(row, CellNumber))
        && Plain(fields[FieldDate]) == Plain(table.Cell(row, CellDate))
        && Plain(fields[FieldPayee]) == Plain(table.Cell(row, CellPayee));
}

int RecordOfRow(const QStringList& queue, const ListboxModel& table, int row)
{
    for (qsizetype i = queue.size() - 1; i >= 0; --i) {
        if (Belongs(queue[i], table, row))
            return int(i);
    }
    return -1;
}

} // namespace QueueRecordMatch
