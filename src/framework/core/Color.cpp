/*
 * Converts between four colour bytes, a packed integer and QColor, turning the alpha round only at
 * the QColor border.
 */
#include "framework/core/Color.h"

#include <algorithm>

namespace {
uint8_t Channel(int value)
{
    // Out-of-range values stop at the ends instead of wrapping: 300 gives 255, -5 gives 0.
    return static_cast<uint8_t>(std::clamp(value, 0, 255));
}
} // namespace

Color Color::RGB(int red, int green, int blue, int alpha)
{
    return Color{Channel(red), Channel(green), Channel(blue), Channel(alpha)};
}

Color Color::FromInteger(uint32_t value)
{
    // Each cast keeps the low eight bits: 0x80FF0000 gives Alpha 128, Red 255, Green 0, Blue 0.
    return Color{static_cast<uint8_t>(value >> 16), static_cast<uint8_t>(value >> 8),
                 static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 24)};
}

uint32_t Color::ToInteger() const
{
    return (uint32_t(Alpha) << 24) | (uint32_t(Red) << 16) | (uint32_t(Green) << 8) | uint32_t(Blue);
}

QColor Color::ToQColor() const
{
    return QColor(Red, Green, Blue, 255 - Alpha);
}

Color Color::FromQColor(const QColor& color)
{
    // Colours held in another model, such as HSV, are converted before their channels are read.
    const QColor rgb = color.toRgb();
    return RGB(rgb.red(), rgb.green(), rgb.blue(), 255 - rgb.alpha());
}
