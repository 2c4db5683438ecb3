#include "formattedtext/model/FTQtTextMeasurer.h"

size_t FTQtTextMeasurer::FontKeyHash::operator()(const FontKey& key) const
{
    return qHashMulti(0, key.family, key.size, key.bold, key.italic);
}

bool FTQtTextMeasurer::matches(const FontKey& key, const FTTextFont& font)
{
    return key.size == font.size && key.bold == font.bold && key.italic == font.italic && key.family == font.family;
}

FTQtTextMeasurer::FontEntry& FTQtTextMeasurer::entry(const FTTextFont& textFont)
{
    if (lastKey && matches(*lastKey, textFont))
        return *lastEntry;
    FontKey key{textFont.family, textFont.size, textFont.bold, textFont.italic};
    auto found = fonts.find(key);
    if (found == fonts.end()) {
        SurfaceFont font(textFont.family, textFont.size, textFont.bold, textFont.italic);
        found = fonts.emplace(std::move(key), FontEntry{std::move(font), {}}).first;
    }
    lastKey = &found->first;
    lastEntry = &found->second;
    return found->second;
}

double FTQtTextMeasurer::ascent(const FTTextFont& textFont)
{
    return entry(textFont).font.Ascent();
}

double FTQtTextMeasurer::height(const FTTextFont& textFont)
{
    return entry(textFont).font.Height();
}

double FTQtTextMeasurer::width(const FTTextFont& textFont, const QString& text)
{
    FontEntry& e = entry(textFont);
    auto found = e.widths.constFind(text);
    if (found != e.widths.constEnd())
        return *found;
    if (rememberedWidths >= widthMemory) {
        for (auto& [key, other] : fonts)
            other.widths.clear();
        rememberedWidths = 0;
    }
    const double w = e.font.Width(text);
    e.widths.insert(text, w);
    ++rememberedWidths;
    return w;
}

std::shared_ptr<FTTextMeasurer> FTQtTextMeasurer::forAnotherThread() const
{
    return std::make_shared<FTQtTextMeasurer>(widthMemory / 10);
}
