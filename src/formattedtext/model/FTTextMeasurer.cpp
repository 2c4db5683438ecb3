#include "formattedtext/model/FTTextMeasurer.h"

#include "formattedtext/model/FTCodePoints.h"

#include <algorithm>
#include <vector>

namespace {
class WholeBeginnings final : public FTTextMeasurer::Beginnings
{
public:
    WholeBeginnings(FTTextMeasurer& measurer, const FTTextFont& font, const QString& text)
        : measurer(measurer), font(font), text(text)
    {
    }

    double width(int from, int to) override
    {
        const qsizetype first = unitOf(from);
        return measurer.width(font, text.mid(first, std::max(unitOf(to) - first, qsizetype(0))));
    }

private:
    // Where a character starts, in UTF-16 units (the text's end past it).
    qsizetype unitOf(int character)
    {
        while (int(starts.size()) <= character && starts.back() < text.size())
            starts.push_back(starts.back() + FTCodePoints::unitsAt(text, starts.back()));
        return character <= 0 ? 0 : starts[std::min(size_t(character), starts.size() - 1)];
    }

    FTTextMeasurer& measurer;
    const FTTextFont font;
    const QString text;
    std::vector<qsizetype> starts{0};
};
} // namespace

std::unique_ptr<FTTextMeasurer::Beginnings> FTTextMeasurer::beginnings(const FTTextFont& font, const QString& text)
{
    return std::make_unique<WholeBeginnings>(*this, font, text);
}
