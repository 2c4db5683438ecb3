/*
 * GoogleTest finds these PrintTo overloads through the argument's type, so they stand in the
 * global namespace like Qt's classes; a list is printed one string per line.
 */
#pragma once
// Readable failure messages for Qt's strings in GoogleTest.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QByteArray& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList& list, std::ostream* os)
{
    *os << '[';
    for (const QString& s : list)
        *os << "\n  \"" << s.toStdString() << '"';
    *os << " ]";
}
