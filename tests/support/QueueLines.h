#pragma once
// The print queue written and read as the lines of its file, as a user's
// file holds them.
#include "text/QueueRecord.h"

#include <QList>
#include <QStringList>

namespace QueueLines {

inline QList<QueueRecord> Records(const QStringList& lines)
{
    QList<QueueRecord> records;
    for (const QString& line : lines)
        records << QueueRecord::FromLine(line);
    return records;
}

inline QStringList Of(const QList<QueueRecord>& records)
{
    QStringList lines;
    for (const QueueRecord& record : records)
        lines << record.Line();
    return lines;
}

} // namespace QueueLines
