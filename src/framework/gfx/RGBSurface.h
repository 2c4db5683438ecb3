#pragma once
// A picture's pixels, one at a time (a picture for the screen has
// PixelRatio pixels per point each way). Colours carry the framework's alpha
// (0 opaque, 255 transparent). A position outside the picture raises
// OutOfBoundsException.
#include "framework/core/Color.h"

class Picture;

class RGBSurface
{
public:
    explicit RGBSurface(Picture& picture) : picture(picture) {}

    Color Pixel(int x, int y) const;
    void SetPixel(int x, int y, Color color);

private:
    Picture& picture;
};
