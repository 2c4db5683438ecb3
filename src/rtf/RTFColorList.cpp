/*
 * Gives each distinct colour one lasting place and number, found again through a hash of its
 * packed components.
 */
#include "rtf/RTFColorList.h"

int RTFColorList::add(const Color& color)
{
    const uint32_t key = Key(color);
    const auto known = positions.constFind(key);
    if (known != positions.cend())
        return *known;
    positions.insert(key, count());
    colors.push_back(Color::RGB(color.Red, color.Green, color.Blue));
    // Counted after the push: the first colour has position 0 but number "1".
    numbers.push_back(QByteArray::number(count()));
    return count() - 1;
}

QByteArray RTFColorList::number(const Color& color) const
{
    const auto found = positions.constFind(Key(color));
    return found == positions.cend() ? QByteArray() : numbers[size_t(*found)];
}
