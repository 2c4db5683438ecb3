#include "rtf/RTFColorList.h"

void RTFColorList::add(const Color& color)
{
    const uint32_t key = Key(color);
    if (positions.contains(key))
        return;
    positions.insert(key, count());
    colors.push_back(Color::RGB(color.Red, color.Green, color.Blue));
    numbers.emplace_back();
}

void RTFColorList::clear()
{
    colors.clear();
    numbers.clear();
    positions.clear();
}

void RTFColorList::setNumber(int position, int number)
{
    numbers[size_t(position)] = QByteArray::number(number);
}

QByteArray RTFColorList::number(const Color& color) const
{
    const auto found = positions.constFind(Key(color));
    return found == positions.cend() ? QByteArray() : numbers[size_t(*found)];
}
