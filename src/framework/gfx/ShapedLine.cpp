#include "framework/gfx/ShapedLine.h"

#include <QFont>
#include <QTextLayout>

ShapedLine ShapedLine::Of(const QFont& font, const QString& text)
{
    ShapedLine shaped;
    QTextLayout layout(text, font);
    // The glyphs as laid out are the glyphs of the runs: not shaped again.
    layout.setCacheEnabled(true);
    layout.beginLayout();
    const QTextLine textLine = layout.createLine();
    layout.endLayout();
    if (!textLine.isValid())
        return shaped;
    shaped.ascent = textLine.ascent();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    shaped.runs.append(runs.constData(), runs.size());
    return shaped;
}
