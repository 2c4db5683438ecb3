#include "register/QueueRecordMatch.h"

#include "framework/ui/ListboxModel.h"
#include "register/RegisterRow.h"

namespace QueueRecordMatch {

namespace {

using namespace RegisterRow;

// The register keeps a comma of a loaded row as U+201A.
QString Unmarked(QString text)
{
    return text.replace(QChar(0x201A), QLatin1Char(','));
}

QString Plain(const QString& text)
{
    return Unmarked(text).trimmed();
}

// A register row's cells, the one named by `column` read as `text`: the
// row as it was before that cell changed.
struct RowAsItWas
{
    const ListboxModel& table;
    int row;
    int column = -1;
    QString text;

    QString Cell(int c) const { return c == column ? text : table.Cell(row, c); }
};

// Whether the record is the row's queued check. A row whose amount is
// being typed anew has none for a moment (the check face writes its
// emptied field through): with `amountTyped` such a row still owns the
// check queued with its number, date and payee, which keeps its amount
// until the row has one again.
bool BelongsTo(const QueueRecord& record, const RowAsItWas& row, bool amountTyped = false)
{
    if (!record.IsCheck())
        return false;
    const qint64 amount = Check::AmountCents(row.Cell(CellAmount));
    const Check& check = record.check;
    const bool sameAmount = amount < 0 ? -amount == check.cents : amountTyped && amount == 0 && check.cents > 0;
    return sameAmount && Plain(check.number) == Plain(row.Cell(CellNumber))
        && Plain(check.date) == Plain(row.Cell(CellDate)) && Plain(check.payee) == Plain(row.Cell(CellPayee));
}

int RecordOf(const QList<QueueRecord>& queue, const RowAsItWas& row, bool amountTyped = false)
{
    for (qsizetype i = queue.size() - 1; i >= 0; --i) {
        if (BelongsTo(queue[i], row, amountTyped))
            return int(i);
    }
    return -1;
}

} // namespace

bool Belongs(const QueueRecord& record, const ListboxModel& table, int row)
{
    return BelongsTo(record, {table, row, -1, QString()});
}

int RecordOfRow(const QList<QueueRecord>& queue, const ListboxModel& table, int row)
{
    return RecordOf(queue, {table, row, -1, QString()});
}

bool FollowCellChange(QList<QueueRecord>& queue, const ListboxModel& table, int row, int column,
                      const QString& before)
{
    if (column != CellDate && column != CellNumber && column != CellPayee && column != CellMemo
        && column != CellAmount)
        return false;
    const int index = RecordOf(queue, {table, row, column, before}, true);
    if (index < 0)
        return false;
    const QString text = Unmarked(table.Cell(row, column));
    Check& check = queue[index].check;
    switch (column) {
    case CellDate:
        check.date = text;
        break;
    case CellNumber:
        check.number = text;
        break;
    case CellPayee:
        check.payee = text;
        break;
    case CellMemo:
        check.memo = text;
        break;
    default:
        if (const qint64 amount = Check::AmountCents(text); amount > 0)
            queue.removeAt(index);
        else if (amount < 0)
            check.cents = -amount;
        else
            return false;
        break;
    }
    return true;
}

} // namespace QueueRecordMatch
