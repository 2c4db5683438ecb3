/*
 * Converts a print-queue record to one TAB-joined line and back. Line and FromLine share the Field
 * enum for positions, and an unread line bypasses the fields in both directions.
 */
#include "text/QueueRecord.h"

#include <QStringList>

namespace {

const QChar Separator(u'\t');

// The values are the positions in the file's line, so a reorder changes the file format;
// FieldCount must stay last.
enum Field { Routing, Account, Number, Date, Payee, Amount, Memo, FieldCount };

} // namespace

QueueRecord QueueRecord::Of(const QString& routing, const QString& account, const Check& check)
{
    QueueRecord record;
    record.routing = routing;
    record.account = account;
    record.check = check;
    return record;
}

QueueRecord QueueRecord::Blank(const QString& routing, const QString& account, const QString& number)
{
    Check blank;
    blank.number = number;
    return Of(routing, account, blank);
}

QueueRecord QueueRecord::FromLine(const QString& line)
{
    QueueRecord record;
    if (!line.contains(Separator)) {
        record.unreadLine = line;
        return record;
    }
    const QStringList fields = line.split(Separator);
    // QStringList::value gives an empty string past the end, so a short line needs no length test.
    record.routing = fields.value(Routing);
    record.account = fields.value(Account);
    record.check.number = fields.value(Number);
    record.check.date = fields.value(Date);
    record.check.payee = fields.value(Payee);
    record.check.cents = Check::AmountCents(fields.value(Amount));
    record.check.memo = fields.value(Memo);
    return record;
}

QString QueueRecord::Line() const
{
    if (unreadLine)
        return *unreadLine;
    QStringList fields(FieldCount);
    fields[Routing] = routing;
    fields[Account] = account;
    fields[Number] = check.number;
    fields[Date] = check.date;
    fields[Payee] = check.payee;
    // An empty amount reads back as 0 cents, so a blank check survives the round trip.
    fields[Amount] = check.cents != 0 ? check.AmountText() : QString();
    fields[Memo] = check.memo;
    return fields.join(Separator);
}
