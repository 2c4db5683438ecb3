#pragma once
// The colours a document being written uses, in the order they were first
// met; colours are told apart by red, green and blue only. Each is
// numbered by its place in the colour table (after its empty first entry),
// so that its number holds from the moment it is met.
#include "framework/core/Color.h"

#include <QByteArray>
#include <QHash>

#include <cstdint>
#include <vector>

class RTFColorList
{
public:
    // Its place, registered first when it is new.
    int add(const Color& color);

    int count() const { return int(colors.size()); }
    const Color& color(int position) const { return colors[size_t(position)]; }
    // The colour's number as decimal text; empty for a colour not registered.
    QByteArray number(const Color& color) const;

private:
    static uint32_t Key(const Color& c) { return (uint32_t(c.Red) << 16) | (uint32_t(c.Green) << 8) | c.Blue; }

    std::vector<Color> colors;
    std::vector<QByteArray> numbers;
    QHash<uint32_t, int> positions;
};
