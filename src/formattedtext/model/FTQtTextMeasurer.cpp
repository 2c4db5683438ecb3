#include "formattedtext/model/FTQtTextMeasurer.h"

#include <QFont>

namespace {
// Beyond this many remembered widths the memory starts over.
constexpr int widthMemory = 50000;
} // namespace

QString FTQtTextMeasurer::fontKey(const FTTextFont& font)
{
    return textFont.family + QLatin1Char('/') + QString::number(textFont.size) + QLatin1Char('/')
        + QLatin1Char(textFont.bold ? 'b' : '-') + QLatin1Char(textFont.italic ? 'i' : '-');
}

const QFontMetricsF& FTQtTextMeasurer::metrics(const QString& key, const FTTextFont& font)
{
    auto found = cache.constFind(key);
    if (found != cache.constEnd())
        return **found;
    QFont font(textFont.family);
    // On screen one point is one pixel: layout works in pixel-sized fonts.
    font.setPixelSize(qMax(1, int(textFont.size + 0.5)));
    font.setBold(textFont.bold);
    font.setItalic(textFont.italic);
    auto fm = std::make_shared<QFontMetricsF>(font);
    cache.insert(key, fm);
    return *fm;
}

double FTQtTextMeasurer::ascent(const FTTextFont& font)
{
    return metrics(fontKey(font), font).ascent();
}

double FTQtTextMeasurer::height(const FTTextFont& font)
{
    const QFontMetricsF& fm = metrics(fontKey(font), font);
    return fm.ascent() + fm.descent();
}

double FTQtTextMeasurer::width(const FTTextFont& font, const QString& text)
{
    QString key = fontKey(font);
    const QFontMetricsF& fm = metrics(key, font);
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
