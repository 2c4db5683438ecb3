#include "formattedtext/model/FTQtTextMeasurer.h"

#include <QFont>

namespace {
// Beyond this many remembered widths the memory starts over.
constexpr int widthMemory = 50000;
} // namespace

QString FTQtTextMeasurer::fontKey(const FTFontSpec& spec)
{
    return spec.family + QLatin1Char('/') + QString::number(spec.size) + QLatin1Char('/')
        + QLatin1Char(spec.bold ? 'b' : '-') + QLatin1Char(spec.italic ? 'i' : '-');
}

const QFontMetricsF& FTQtTextMeasurer::metrics(const QString& key, const FTFontSpec& spec)
{
    auto found = cache.constFind(key);
    if (found != cache.constEnd())
        return **found;
    QFont font(spec.family);
    // On screen one point is one pixel: layout works in pixel-sized fonts.
    font.setPixelSize(qMax(1, int(spec.size + 0.5)));
    font.setBold(spec.bold);
    font.setItalic(spec.italic);
    auto fm = std::make_shared<QFontMetricsF>(font);
    cache.insert(key, fm);
    return *fm;
}

double FTQtTextMeasurer::ascent(const FTFontSpec& font)
{
    return metrics(fontKey(font), font).ascent();
}

double FTQtTextMeasurer::height(const FTFontSpec& font)
{
    const QFontMetricsF& fm = metrics(fontKey(font), font);
    return fm.ascent() + fm.descent();
}

double FTQtTextMeasurer::width(const FTFontSpec& font, const QString& text)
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
