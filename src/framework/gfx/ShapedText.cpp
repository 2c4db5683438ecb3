#include "framework/gfx/ShapedText.h"

#include "framework/gfx/LineImage.h"
#include "framework/gfx/ShapedLine.h"
#include "framework/gfx/ShapedPieces.h"
#include "framework/gfx/SurfaceFont.h"

#include <QFont>
#include <QHash>
#include <QPainter>

namespace {

struct Shaped
{
    ShapedLine line;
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

// The lines drawn once and not kept, by their keys' hashes, each with what
// its image knows of that drawing: a line is kept the second time it is
// drawn. Pages read through meet most of their lines once; kept at once,
// each line drawn would take fresh memory (the cache filling page by page)
// for glyphs that are not drawn from it again.
constexpr qsizetype SeenSize = 4 * qsizetype(CacheSize);

QHash<size_t, LineImage>& seenOnce()
{
    thread_local QHash<size_t, LineImage> seen;
    return seen;
}

// A line never drawn before is put together from its words where they
// shape alike apart, else shaped whole.
ShapedLine shape(const SurfaceFont& font, const QString& line)
{
    std::optional<ShapedLine> pieces = ShapedPieces::Shape(font, line);
    return pieces ? std::move(*pieces) : ShapedLine::Of(font.LayoutFont(), line);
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
    auto kept = lines.find(key);
    ShapedLine once;
    const ShapedLine* shaped = &once;
    LineImage* image = nullptr;
    if (kept != lines.end()) {
        shaped = &kept->line;
        image = &kept->image;
    } else {
        once = shape(surfaceFont, line);
        auto& seen = seenOnce();
        const size_t hash = qHash(key);
        if (auto first = seen.find(hash); first != seen.end()) {
            if (lines.size() >= CacheSize)
                lines.clear();
            // Room for all the lines it keeps at once: grown step by step
            // it would move every line kept so far at each step.
            if (lines.capacity() < CacheSize)
                lines.reserve(CacheSize);
            kept = lines.insert(key, Shaped{std::move(once), std::move(*first)});
            seen.erase(first);
            shaped = &kept->line;
            image = &kept->image;
        } else {
            if (seen.size() >= SeenSize)
                seen.clear();
            image = &seen[hash];
        }
    }
    // The runs are placed from the line's top-left corner.
    const QPointF origin(x, y - shaped->ascent);
    if (image->Draw(painter, shaped->runs, origin)) {
        if (LineImage::KeptBytes() > LineImage::Budget)
            for (Shaped& other : lines)
                other.image.Drop();
        return;
    }
    for (const QGlyphRun& run : shaped->runs)
        painter.drawGlyphRun(origin, run);
}

} // namespace ShapedText
