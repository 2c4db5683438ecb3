/*
 * Builds a shadow from a picture's alpha alone: the alpha is copied into a plane of floats with a
 * margin all round, blurred there by boxPass along rows and columns in turn, then scaled by the
 * opacity and written out in one colour. The plane and the new picture have the same width and
 * height, so one index serves both.
 */
#include "framework/gfx/PictureShadow.h"
#include "framework/Native.h"

#include "framework/core/TextFunctions.h"
#include "framework/gfx/Picture.h"

#include <QImage>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// One pass of a running-average blur of the given radius along rows
// (step 1) or columns (step = width), in place.
void boxPass(std::vector<float>& plane, int width, int height, int radius, bool alongRows)
{
    const int lines = alongRows ? height : width;
    const int length = alongRows ? width : height;
    const int step = alongRows ? 1 : width;
    // A copy of the line being blurred: the window still has to subtract values that the results
    // have already overwritten in the plane.
    std::vector<float> line(static_cast<size_t>(length));
    const float span = float(2 * radius + 1);
    for (int l = 0; l < lines; ++l) {
        const size_t base = alongRows ? size_t(l) * size_t(width) : size_t(l);
        for (int i = 0; i < length; ++i)
            line[size_t(i)] = plane[base + size_t(i) * size_t(step)];
        // The sum slides along, one value leaving and one entering, so the cost does not grow with
        // the radius. Places past the ends count as 0 but the divisor stays whole: with radius 1,
        // 0 0 3 0 0 becomes 0 1 1 1 0.
        float sum = 0;
        for (int i = -radius; i <= radius; ++i)
            if (i >= 0 && i < length)
                sum += line[size_t(i)];
        for (int i = 0; i < length; ++i) {
            plane[base + size_t(i) * size_t(step)] = sum / span;
            const int out = i - radius, in = i + radius + 1;
            if (out >= 0)
                sum -= line[size_t(out)];
            if (in < length)
                sum += line[size_t(in)];
        }
    }
}

} // namespace

std::shared_ptr<Picture> PictureShadow(const Picture& source, const Color& color, double blur, double opacityPercent)
{
    // A negative blur counts as none, which leaves the silhouette sharp and the size unchanged.
    const int margin = std::max(0, ToInt32(blur));
    const int w = source.Width(), h = source.Height();
    const int width = w + 2 * margin, height = h + 2 * margin;
    auto shadow = std::make_shared<Picture>(width, height);

    // In this format each pixel is one QRgb. A source without an alpha channel becomes opaque
    // throughout and casts a full rectangle.
    const QImage src = Native::Image(source).convertToFormat(QImage::Format_ARGB32);
    std::vector<float> alpha(size_t(width) * size_t(height), 0.0f);
    for (int y = 0; y < h; ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(src.constScanLine(y));
        for (int x = 0; x < w; ++x)
            alpha[size_t(y + margin) * size_t(width) + size_t(x + margin)] = float(qAlpha(row[x])) / 255.0f;
    }
    if (margin > 0) {
        // Three box passes each way approximate a Gaussian whose spread is
        // half the blur distance.
        const double sigma = margin / 2.0;
        // A margin of 10 gives a spread of 5 and a radius of 5, a window of 11. A margin of 1
        // would round to radius 0 and blur nothing, hence the least of 1.
        const int radius = std::max(1, int(std::lround((std::sqrt(12.0 * sigma * sigma / 3.0 + 1.0) - 1.0) / 2.0)));
        for (int pass = 0; pass < 3; ++pass) {
            boxPass(alpha, width, height, radius, true);
            boxPass(alpha, width, height, radius, false);
        }
    }

    const float opacity = float(std::clamp(opacityPercent, 0.0, 100.0) / 100.0);
    QImage& out = Native::MutableImage(*shadow);
    for (int y = 0; y < height; ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const float a = std::clamp(alpha[size_t(y) * size_t(width) + size_t(x)] * opacity, 0.0f, 1.0f);
            const int ai = int(std::lround(a * 255));
            // The new picture's format is premultiplied, so each channel is scaled by the alpha:
            // red 200 at alpha 128 is stored as 100. The colour's own alpha plays no part.
            row[x] = qRgba(color.Red * ai / 255, color.Green * ai / 255, color.Blue * ai / 255, ai);
        }
    }
    return shadow;
}
