#pragma once
// A figure of this process's status (/proc/self/status), in megabytes:
// "VmHWM:" its peak resident memory, "VmRSS:" its resident memory now.
#include <QByteArray>
#include <QFile>

#include <cstring>

inline double statusMegabytes(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(int(std::strlen(field))).trimmed().split(' ').value(0).toDouble() / 1024;
    return 0;
}
