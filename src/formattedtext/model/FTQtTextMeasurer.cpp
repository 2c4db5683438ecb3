#include "formattedtext/model/FTQtTextMeasurer.h"

#include <QFont>

const QFontMetricsF& FTQtTextMeasurer::metrics(const FTFontSpec& spec)
{
    QString key = spec.family + QLatin1Char('/') + QString::number(spec.size) + QLatin1Char('/')
        + QLatin1Char(spec.bold ? 'b' : '-') + QLatin1Char(spec.italic ? 'i' : '-');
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
    return metrics(font).ascent();
}

double FTQtTextMeasurer::height(const FTFontSpec& font)
{
    const QFontMetricsF& fm = metrics(font);
    return fm.ascent() + fm.descent();
}

double FTQtTextMeasurer::width(const FTFontSpec& font, const QString& text)
{
    return metrics(font).horizontalAdvance(text);
}
