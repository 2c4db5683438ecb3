#pragma once
// The fonts a document being written uses, in the order they were first
// met; names that differ only in letter case are one font. Each is
// numbered by its place ("\f3"), so that its reference holds from the
// moment it is met. A font whose runs are its symbols (a symbol font's
// codes, as Symbol and Wingdings give them) is a font of its own, written
// as a symbol font (\fcharset2), so that its bytes read as the same symbols.
#include "framework/core/Dictionary.h"

#include <QByteArray>
#include <QHash>
#include <QString>

#include <vector>

class RTFFontList
{
public:
    // Its place, registered first when it is new.
    int add(const QString& name, bool symbol = false);

    int count() const { return int(names.size()); }
    const QString& name(int position) const { return names[size_t(position)]; }
    bool isSymbolFont(int position) const { return symbolFonts[size_t(position)]; }
    // "\fN" for a registered name in any letter case; empty for others.
    QByteArray reference(const QString& name, bool symbol = false) const;

private:
    int find(const QString& name) const;
    void append(const QString& name, bool symbol);

    std::vector<QString> names;
    std::vector<QByteArray> references;
    std::vector<bool> symbolFonts;
    DictionaryOf<int> positions;       // by name without regard to case
    DictionaryOf<int> symbolPositions; // the symbol fonts, likewise
    mutable QHash<QString, int> seen;  // by exact spelling, so that repeats skip the case folding
};
