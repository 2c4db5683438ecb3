#pragma once
// Where drawing left ink on a white image: its bounding box, its pixel
// count and the bands of rows that hold it.
#include <QImage>
#include <QRect>

#include <ostream>
#include <utility>
#include <vector>

namespace Ink {

// A pixel is ink when it is not pure white, or (dark) when it is darker
// than mid grey, which leaves out the faint edges of antialiased text.
inline bool IsInk(QRgb pixel) { return pixel != 0xFFFFFFFFu; }
inline bool IsDark(QRgb pixel) { return qGray(pixel) < 128; }

struct Box
{
    int x = 0, y = 0, w = 0, h = 0;
    friend bool operator==(const Box&, const Box&) = default;
};

inline std::ostream& operator<<(std::ostream& out, const Box& b)
{
    return out << "(" << b.x << ", " << b.y << ", " << b.w << " x " << b.h << ")";
}

// The bounding box of the ink inside `area` (the whole image by default).
template <class Test = bool (*)(QRgb)>
Box Inked(const QImage& image, QRect area = QRect(), Test isInk = IsInk)
{
    area = area.isNull() ? image.rect() : area.intersected(image.rect());
    int left = area.right() + 1, top = area.bottom() + 1, right = -1, bottom = -1;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (isInk(image.pixel(x, y))) {
                left = std::min(left, x);
                top = std::min(top, y);
                right = std::max(right, x);
                bottom = std::max(bottom, y);
            }
    if (right < 0)
        return {};
    return {left, top, right - left + 1, bottom - top + 1};
}

inline Box Dark(const QImage& image, QRect area = QRect())
{
    return Inked(image, area, IsDark);
}

inline int InkedCount(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += IsInk(image.pixel(x, y));
    return count;
}

// The bands of rows that hold dark ink, as [first, last] row pairs.
inline std::vector<std::pair<int, int>> DarkBands(const QImage& image)
{
    std::vector<std::pair<int, int>> bands;
    bool inBand = false;
    for (int y = 0; y < image.height(); ++y) {
        bool ink = false;
        for (int x = 0; x < image.width() && !ink; ++x)
            ink = IsDark(image.pixel(x, y));
        if (ink && !inBand)
            bands.push_back({y, y});
        if (ink)
            bands.back().second = y;
        inBand = ink;
    }
    return bands;
}

} // namespace Ink
