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
    return entry(FontKey{textFont.family, textFont.size, textFont.bold, textFont.italic});
}

FTQtTextMeasurer::FontEntry& FTQtTextMeasurer::entry(const FontKey& key)
{
    auto [found, added] = fonts.try_emplace(key);
    if (added) {
        found->second.key = &found->first;
        if (known)
            if (auto other = known->fonts.find(key); other != known->fonts.end())
                found->second.knownWidths = &other->second.widths;
    }
    lastKey = &found->first;
    lastEntry = &found->second;
    return found->second;
}

const SurfaceFont& FTQtTextMeasurer::fontOf(FontEntry& e)
{
    if (!e.font)
        e.font.emplace(e.key->family, e.key->size, e.key->bold, e.key->italic);
    return *e.font;
}

double FTQtTextMeasurer::ascent(const FTTextFont& textFont)
{
    return fontOf(entry(textFont)).Ascent();
}

double FTQtTextMeasurer::height(const FTTextFont& textFont)
{
    return fontOf(entry(textFont)).Height();
}

double FTQtTextMeasurer::width(const FTTextFont& textFont, const QString& text)
{
    FontEntry& e = entry(textFont);
    if (auto found = e.widths.constFind(text); found != e.widths.constEnd())
        return *found;
    if (e.knownWidths)
        if (auto found = e.knownWidths->constFind(text); found != e.knownWidths->constEnd())
            return *found;
    if (rememberedWidths >= widthMemory) {
        for (auto& [key, other] : fonts)
            other.widths.clear();
        rememberedWidths = 0;
    }
    const double w = fontOf(e).Width(text);
    e.widths.insert(text, w);
    ++rememberedWidths;
    return w;
}

std::shared_ptr<FTTextMeasurer> FTQtTextMeasurer::forAnotherThread() const
{
    return std::make_shared<FTQtTextMeasurer>(widthMemory / 10, this);
}

void FTQtTextMeasurer::threadDone()
{
    for (auto& [key, e] : fonts)
        e.font.reset();
}

void FTQtTextMeasurer::rememberWidthsOf(const FTTextMeasurer& other)
{
    const auto* measured = dynamic_cast<const FTQtTextMeasurer*>(&other);
    if (!measured || measured == this)
        return;
    for (const auto& [key, e] : measured->fonts) {
        if (e.widths.isEmpty())
            continue;
        QHash<QString, double>& widths = entry(key).widths;
        for (auto w = e.widths.cbegin(); w != e.widths.cend(); ++w) {
            if (rememberedWidths >= widthMemory)
                return;
            if (widths.contains(w.key()))
                continue;
            widths.insert(w.key(), w.value());
            ++rememberedWidths;
        }
    }
}
