/*
 * Reads and writes single pixels straight in the picture's image, each call first ending any
 * painting still open on it so that earlier drawing is in the pixels.
 */
#include "framework/gfx/RGBSurface.h"
#include "framework/Native.h"

#include "framework/core/RuntimeException.h"
#include "framework/gfx/Picture.h"

#include <QImage>

namespace {

void CheckBounds(const QImage& image, int x, int y)
{
    // Sides are in pixels: a width of 10 allows x from 0 to 9.
    if (x < 0 || y < 0 || x >= image.width() || y >= image.height())
        throw OutOfBoundsException(QStringLiteral("Pixel %1, %2 lies outside the picture.").arg(x).arg(y));
}

} // namespace

Color RGBSurface::Pixel(int x, int y) const
{
    const QImage& image = Native::Image(picture);
    CheckBounds(image, x, y);
    return Color::FromQColor(image.pixelColor(x, y));
}

void RGBSurface::SetPixel(int x, int y, Color color)
{
    QImage& image = Native::MutableImage(picture);
    CheckBounds(image, x, y);
    image.setPixelColor(x, y, color.ToQColor());
}
