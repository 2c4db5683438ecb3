#pragma once
// Two drawings of the same text compared pixel for pixel, allowing the
// last bit of a channel where glyph edges meet: a line drawn from its kept
// image (LineImage) blends a pixel two glyphs share in part once, where
// drawing glyph by glyph blends it twice, and the two roundings may part by
// one level of 255. A glyph moved, cut, thinned or recoloured parts by far
// more.
#include <QImage>

#include <algorithm>
#include <cstdlib>

#include <gtest/gtest.h>

namespace TextPixels {

inline ::testing::AssertionResult Same(const QImage& drawn, const QImage& expected)
{
    if (drawn.size() != expected.size())
        return ::testing::AssertionFailure() << "the sizes differ";
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x) {
            const QRgb a = drawn.pixel(x, y), b = expected.pixel(x, y);
            const int apart = std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                        std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
            if (apart > 1)
                return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is #" << std::hex << a
                                                     << " where #" << b << " was expected";
        }
    return ::testing::AssertionSuccess();
}

} // namespace TextPixels
