#include "formattedtext/model/FTTextMeasurer.h"

#include <vector>

namespace {
class WholeBeginnings final : public FTTextMeasurer::Beginnings
{
public:
    WholeBeginnings(FTTextMeasurer& measurer, const FTTextFont& font, const QString& text)
        : measurer(measurer), font(font), text(text)
    {
    }

    double width(int characters) override
    {
        // Where each character starts, found as far as asked.
        while (int(starts.size()) <= characters && starts.back() < text.size()) {
            const qsizetype at = starts.back();
            const bool pair = text[at].isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate();
            starts.push_back(at + (pair ? 2 : 1));
        }
        const qsizetype units = characters <= 0 ? 0 : starts[std::min(size_t(characters), starts.size() - 1)];
        return measurer.width(font, text.left(units));
    }

private:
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
