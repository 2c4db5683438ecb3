/*
 * Default host behaviour for font names, zoom, update inhibition and the misspelling mark.
 */
#include "formattedtext/model/FTHost.h"

#include "framework/gfx/Graphics.h"

QString FTHost::checkFontName(const QString& name)
{
    QString trimmed = name.trimmed();
    if (trimmed.isEmpty() || trimmed.compare(QLatin1String("System"), Qt::CaseInsensitive) == 0
        || trimmed.compare(QLatin1String("SmallSystem"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Arial");
    return trimmed;
}

void FTHost::setScale(double value, bool)
{
    // Negated so that NaN is ignored too; value <= 0 would let it through.
    if (!(value > 0))
        return;
    scale = value;
    // 0.5 is kept as scale but gives displayScale 1.0.
    displayScale = value < 1.0 ? 1.0 : value;
}

bool FTHost::setInhibitUpdates(bool inhibit)
{
    bool previous = inhibitUpdates;
    inhibitUpdates = inhibit;
    // Handing this back later restores the outer state when inhibitions nest.
    return previous;
}

void FTHost::drawMisspelledIndicator(Graphics& g, int x1, int y1, int x2, int y2)
{
    g.SetPenWidth(1);
    g.SetPenHeight(2);
    g.SetForeColor(Color::RGB(0xFF, 0x7F, 0x7F));
    g.DrawLine(x1, y1, x2, y2);
}
