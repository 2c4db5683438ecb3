#include "rtf/RTFColorList.h"

void RTFColorList::add(const Color& color)
{
    const uint32_t key = Key(color);
    if (positions.contains(key))
        return;
    positions.insert(key, count());
    colors.push_back(Color::RGB(color.Red, color.Green, color.Blue));
    numbers.push_back(QByteArray::number(count()));
}

QByteArray RTFColorList::number(const Color& color) const
{
    const auto found = positions.constFind(Key(color));
    return found == positions.cend() ? QByteArray() : numbers[size_t(*found)];
}
