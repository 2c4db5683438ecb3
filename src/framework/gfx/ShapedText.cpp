#include "framework/gfx/ShapedText.h"

#include "framework/gfx/LineImage.h"
#include "framework/gfx/SurfaceFont.h"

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
    LineImage image;
};

// Beyond this many lines the cache starts over.
constexpr int CacheSize = 8192;

// A line in a reference font: the font's face number stands for the font,
// so that finding a line costs no more than hashing its text.
struct LineKey
{
    quint64 face;
    QString text;
    bool operator==(const LineKey& other) const { return face == other.face && text == other.text; }
};

size_t qHash(const LineKey& key, size_t seed = 0)
{
    return qHashMulti(seed, key.face, key.text);
}

// One cache per thread: Qt's fonts and glyph runs belong to the thread that
// made them.
QHash<LineKey, Shaped>& cache()
{
    thread_local QHash<LineKey, Shaped> lines;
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

void DrawLine(QPainter& painter, const SurfaceFont& surfaceFont, const QString& line, double x, double y)
{
    if (line.isEmpty())
        return;
    const QFont& font = surfaceFont.LayoutFont();
    // Qt draws a glyph run's decorations a little apart from its own text
    // decorations; decorated text keeps Qt's way (it is rare, and short).
    if (font.underline() || font.strikeOut() || font.overline()) {
        painter.setFont(font);
        painter.drawText(QPointF(x, y), line);
        return;
    }
    const LineKey key{surfaceFont.FaceId(), line};
    auto& lines = cache();
    auto found = lines.find(key);
    if (found == lines.end()) {
        if (lines.size() >= CacheSize)
            lines.clear();
        found = lines.insert(key, shape(font, line));
    }
    // The runs are placed from the line's top-left corner.
    const QPointF origin(x, y - found->ascent);
    if (found->image.Draw(painter, found->runs, origin)) {
        if (LineImage::KeptBytes() > LineImage::Budget)
            for (Shaped& shaped : lines)
                shaped.image.Drop();
        return;
    }
    for (const QGlyphRun& run : found->runs)
        painter.drawGlyphRun(origin, run);
}

} // namespace ShapedText
