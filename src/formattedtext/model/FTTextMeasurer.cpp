#include "formattedtext/model/FTTextMeasurer.h"

#include "formattedtext/model/FTCodePoints.h"

#include <algorithm>

namespace {
class WholeBeginnings final : public FTTextMeasurer::Beginnings
{
public:
    WholeBeginnings(FTTextMeasurer& measurer, const FTTextFont& font, const FTCompactText& text)
        : measurer(measurer), font(font), text(text)
    {
    }

    double width(int from, int to) override { return measurer.width(font, text.mid(from + 1, to)); }

    Extent extentWithin(int from, double room) override
    {
        // Stretches twice as long each time, as far as the room: as much
        // measured as a line holds, not the rest of a long text.
        const int n = int(text.size());
        for (int length = 64;; length *= 2) {
            const int end = int(std::min<int64_t>(int64_t(from) + length, n));
            const double w = width(from, end);
            if (w >= room || end >= n)
                return Extent{end, w};
        }
    }

private:
    FTTextMeasurer& measurer;
    const FTTextFont font;
    const FTCompactText& text;
};
} // namespace

std::unique_ptr<FTTextMeasurer::Beginnings> FTTextMeasurer::beginnings(const FTTextFont& font,
                                                                       const FTCompactText& text, int)
{
    return std::make_unique<WholeBeginnings>(*this, font, text);
}
