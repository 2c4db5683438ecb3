#include "framework/gfx/ShapedText.h"

#include <QFont>
#include <QGlyphRun>
#include <QHash>
#include <QPainter>
#include <QTextLayout>

#include <vector>

namespace {

struct Shaped
{
    std::vector<QGlyphRun> runs;
    double ascent = 0;
};

// Beyond this many lines the cache starts over.
constexpr int CacheSize = 8192;

// One cache per thread: Qt's fonts and glyph runs belong to the thread that
// made them.
QHash<QString, Shaped>& cache()
{
    thread_local QHash<QString, Shaped> lines;
    return lines;
}

Shaped shape(const QFont& font, const QString& line)
{
    Shaped shaped;
    QTextLayout layout(line, font);
    layout.beginLayout();
    QTextLine textLine = layout.createLine();
    layout.endLayout();
    if (!textLine.isValid())
        return shaped;
    shaped.ascent = textLine.ascent();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    shaped.runs.assign(runs.begin(), runs.end());
    return shaped;
}

} // namespace

namespace ShapedText {

void DrawLine(QPainter& painter, const QFont& font, const QString& line, double x, double y)
{
    if (line.isEmpty())
        return;
    // Qt draws a glyph run's decorations a little apart from its own text
    // decorations; decorated text keeps Qt's way (it is rare, and short).
    if (font.underline() || font.strikeOut() || font.overline()) {
        painter.setFont(font);
        painter.drawText(QPointF(x, y), line);
        return;
    }
    QString key = font.key();
    key += QChar(0x1F);
    key += line;
    auto& lines = cache();
    auto found = lines.constFind(key);
    if (found == lines.constEnd()) {
        if (lines.size() >= CacheSize)
            lines.clear();
        found = lines.insert(key, shape(font, line));
    }
    // The runs are placed from the line's top-left corner.
    const QPointF origin(x, y - found->ascent);
    for (const QGlyphRun& run : found->runs)
        painter.drawGlyphRun(origin, run);
}

} // namespace ShapedText
