#include "formattedtext/model/FTQtTextMeasurer.h"

namespace {
// Beyond this many remembered widths the memory starts over.
constexpr int widthMemory = 50000;
} // namespace

QString FTQtTextMeasurer::fontKey(const FTTextFont& textFont)
{
    return textFont.family + QLatin1Char('/') + QString::number(textFont.size) + QLatin1Char('/')
        + QLatin1Char(textFont.bold ? 'b' : '-') + QLatin1Char(textFont.italic ? 'i' : '-');
}

const SurfaceFont& FTQtTextMeasurer::surfaceFont(const QString& key, const FTTextFont& textFont)
{
    auto found = fonts.constFind(key);
    if (found == fonts.constEnd())
        found = fonts.insert(key, SurfaceFont(textFont.family, textFont.size, textFont.bold, textFont.italic));
    return *found;
}

double FTQtTextMeasurer::ascent(const FTTextFont& textFont)
{
    return surfaceFont(fontKey(textFont), textFont).Ascent();
}

double FTQtTextMeasurer::height(const FTTextFont& textFont)
{
    return surfaceFont(fontKey(textFont), textFont).Height();
}

double FTQtTextMeasurer::width(const FTTextFont& textFont, const QString& text)
{
    QString key = fontKey(textFont);
    const SurfaceFont& font = surfaceFont(key, textFont);
    key += QChar(0x1F);
    key += text;
    auto found = widths.constFind(key);
    if (found != widths.constEnd())
        return *found;
    if (widths.size() >= widthMemory)
        widths.clear();
    const double w = font.Width(text);
    widths.insert(key, w);
    return w;
}
