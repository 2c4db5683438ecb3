#pragma once
// The fonts a document being written uses, in the order they were first
// met; names that differ only in letter case are one font. Each is
// numbered by its place ("\f3"), so that its reference holds from the
// moment it is met.
#include "framework/core/Dictionary.h"

#include <QByteArray>
#include <QHash>
#include <QString>

#include <vector>

class RTFFontList
{
public:
    void add(const QString& name);

    int count() const { return int(names.size()); }
    const QString& name(int position) const { return names[size_t(position)]; }
    // "\fN" for a registered name in any letter case; empty for others.
    QByteArray reference(const QString& name) const;

private:
    int find(const QString& name) const;

    std::vector<QString> names;
    std::vector<QByteArray> references;
    DictionaryOf<int> positions;    // by name without regard to case
    mutable QHash<QString, int> seen; // by exact spelling, so that repeats skip the case folding
};
