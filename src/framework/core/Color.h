#pragma once
// The framework's colour: red, green, blue and an alpha byte where 0 is
// opaque and 255 fully transparent (the inverse of QColor's alpha).
#include <QColor>
#include <cstdint>

struct Color
{
    uint8_t Red = 0;
    uint8_t Green = 0;
    uint8_t Blue = 0;
    uint8_t Alpha = 0;

    static Color RGB(int red, int green, int blue, int alpha = 0);
    // The &hAARRGGBB integer form: &hRRGGBB is an opaque colour.
    static Color FromInteger(uint32_t value);
    uint32_t ToInteger() const;

    QColor ToQColor() const;
    static Color FromQColor(const QColor& color);

    friend bool operator==(const Color&, const Color&) = default;
};
