#include "formattedtext/model/FTQtTextMeasurer.h"
#include "framework/core/TextFunctions.h"

#include "formattedtext/model/FTNumeric.h"

#include <QFont>

namespace {
// Beyond this many remembered widths the memory starts over.
constexpr int widthMemory = 50000;
} // namespace

QString FTQtTextMeasurer::fontKey(const FTTextFont& textFont)
{
    return textFont.family + QLatin1Char('/') + QString::number(textFont.size) + QLatin1Char('/')
        + QLatin1Char(textFont.bold ? 'b' : '-') + QLatin1Char(textFont.italic ? 'i' : '-');
}

const QFontMetricsF& FTQtTextMeasurer::metrics(const QString& key, const FTTextFont& textFont)
{
    auto found = cache.constFind(key);
    if (found != cache.constEnd())
        return **found;
    QFont font(textFont.family);
    // On screen one point is one pixel: layout works in pixel-sized fonts.
    font.setPixelSize(qMax(1, RoundToInt32(textFont.size)));
    font.setBold(textFont.bold);
    font.setItalic(textFont.italic);
    auto fm = std::make_shared<QFontMetricsF>(font);
    cache.insert(key, fm);
    return *fm;
}

double FTQtTextMeasurer::ascent(const FTTextFont& textFont)
{
    return metrics(fontKey(textFont), textFont).ascent();
}

double FTQtTextMeasurer::height(const FTTextFont& textFont)
{
    const QFontMetricsF& fm = metrics(fontKey(textFont), textFont);
    return fm.ascent() + fm.descent();
}

double FTQtTextMeasurer::width(const FTTextFont& textFont, const QString& text)
{
    QString key = fontKey(textFont);
    const QFontMetricsF& fm = metrics(key, textFont);
    key += QChar(0x1F);
    key += text;
    auto found = widths.constFind(key);
    if (found != widths.constEnd())
        return *found;
    if (widths.size() >= widthMemory)
        widths.clear();
    double w = fm.horizontalAdvance(text);
    widths.insert(key, w);
    return w;
}
