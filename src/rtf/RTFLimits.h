#pragma once
// Bounds on the values the reader takes from outside input, so that no RTF
// text can ask the document for a page, an indent or a font that would
// exhaust the machine when it is laid out.
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace RTFLimits {

constexpr int64_t MaxLengthTwips = int64_t{22} * 1440; // 22 inches
constexpr int32_t MinFontSize = 1;
constexpr int32_t MaxFontSize = 1638;

// An indent or tab position in twips, within ±22 inches (or from `lowest`).
inline int32_t Length(int64_t twips, int64_t lowest = -MaxLengthTwips)
{
    return int32_t(std::clamp(twips, lowest, MaxLengthTwips));
}

// A spacing in twips: 0 to 22 inches.
inline int32_t Spacing(int64_t twips)
{
    return Length(twips, 0);
}

// \fs half points to whole points, halves rounded up, within 1 to 1,638;
// 0 (no size of its own, the default size) for \fs0 or a negative size.
inline int32_t FontSizeFromHalfPoints(int32_t halfPoints)
{
    if (halfPoints <= 0)
        return 0;
    const int64_t points = (int64_t(halfPoints) + 1) / 2;
    return int32_t(std::clamp<int64_t>(points, MinFontSize, MaxFontSize));
}

} // namespace RTFLimits
