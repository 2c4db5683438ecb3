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
        if (names[i].constData() == name.constData() && names[i].size() == name.size())
            return int(i);
    const auto known = seen.constFind(name);
    if (known != seen.cend())
        return *known;
    const int position = positions.Lookup(name, -1);
    if (position >= 0)
        seen.insert(name, position);
    return position;
}

void RTFFontList::add(const QString& name)
{
    if (find(name) >= 0)
        return;
    positions.Value(name, count());
    names.push_back(name);
    references.push_back("\\f" + QByteArray::number(count() - 1));
}

QByteArray RTFFontList::reference(const QString& name) const
{
    const int position = find(name);
    return position < 0 ? QByteArray() : references[size_t(position)];
}
