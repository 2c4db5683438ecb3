#include "rtf/RTFFontList.h"

#include <algorithm>

namespace {
// The names looked for by their text before the tables are asked.
constexpr size_t QuickNames = 8;
} // namespace

int RTFFontList::find(const QString& name) const
{
    // A document's runs mostly share the text of a few font names: a name
    // that is the very text a registered name holds is that font, found
    // without hashing it.
    for (size_t i = 0; i < std::min<size_t>(names.size(), QuickNames); ++i)
        if (names[i].constData() == name.constData() && names[i].size() == name.size() && !symbolFonts[i])
            return int(i);
    const auto known = seen.constFind(name);
    if (known != seen.cend())
        return *known;
    const int position = positions.Lookup(name, -1);
    if (position >= 0)
        seen.insert(name, position);
    return position;
}

int RTFFontList::add(const QString& name, bool symbol)
{
    if (symbol) {
        const int known = symbolPositions.Lookup(name, -1);
        if (known >= 0)
            return known;
        symbolPositions.Value(name, count());
        append(name, true);
        return count() - 1;
    }
    const int known = find(name);
    if (known >= 0)
        return known;
    positions.Value(name, count());
    append(name, false);
    return count() - 1;
}

void RTFFontList::append(const QString& name, bool symbol)
{
    references.push_back("\\f" + QByteArray::number(count()));
    names.push_back(name);
    symbolFonts.push_back(symbol);
}

QByteArray RTFFontList::reference(const QString& name, bool symbol) const
{
    const int position = symbol ? symbolPositions.Lookup(name, -1) : find(name);
    return position < 0 ? QByteArray() : references[size_t(position)];
}
