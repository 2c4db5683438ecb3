#pragma once
// A check waiting in the print queue: the bank numbers it prints with and
// the check itself. In the queue's file ("<account>.pq") a record is one
// line of seven fields joined by TAB, with no quoting: routing number,
// account number, check number, date, payee, amount, memo. The amount is
// written as its field shows it once left ("1,234.50"), and left empty on a
// blank check. Line and FromLine are the only writer and reader of that
// form.
#include "text/Check.h"

#include <QString>

#include <optional>

struct QueueRecord
{
    QString routing;
    QString account;
    Check check;
    // A line of the file that holds no TAB is no record: it is kept as it
    // was read, written back unchanged, and never prints.
    std::optional<QString> unreadLine;

    // The record of a check with the bank numbers it prints with.
    static QueueRecord Of(const QString& routing, const QString& account, const Check& check);
    // The record of a blank check: the bank numbers and the number alone.
    static QueueRecord Blank(const QString& routing, const QString& account, const QString& number);

    // A line of the file (without its line ending): fields it lacks are
    // empty, fields beyond the seventh are dropped.
    static QueueRecord FromLine(const QString& line);
    QString Line() const;

    // Whether the record is a check that can print (not an unread line).
    bool IsCheck() const { return !unreadLine.has_value(); }

    bool operator==(const QueueRecord&) const = default;
};
