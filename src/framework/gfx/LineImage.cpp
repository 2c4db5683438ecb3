#include "framework/gfx/LineImage.h"

#include <QGlyphRun>
#include <QPaintEngine>
#include <QPainter>
#include <QRawFont>
#include <QVarLengthArray>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

thread_local qint64 keptBytes = 0;
// Lines drawn glyph by glyph so far on this thread, to tell a line drawn
// again soon.
thread_local quint64 linesDrawn = 0;
// Within this many lines drawn (a screen or two of runs) a line drawn
// again is a screen drawn again: a caret blink, a scroll by a few lines.
// Met again only after more, it is a letter read through once more, and
// an image made for it would go before it is used.
constexpr quint64 Recent = 512;

// Where Qt puts a glyph whose place maps to v device pixels: in 1/64 of a
// pixel, cut toward zero. The pixel a glyph starts in and the quarter of a
// pixel its coverage is drawn for follow from that number alone.
qint32 Fixed(double v)
{
    return qint32(v * 64);
}

using Places = QVarLengthArray<qint32, 512>;

// The glyphs' places on the device (x, y) less the whole pixel the first
// one starts in, which is `base`.
Places PlacesOf(const ShapedLine::Runs& runs, const QPointF& origin, const QTransform& device, QPoint& base)
{
    Places places;
    for (const QGlyphRun& run : runs)
        for (const QPointF& position : run.positions()) {
            const QPointF p = device.map(origin + position);
            places.append(Fixed(p.x()));
            places.append(Fixed(p.y()));
        }
    if (places.isEmpty())
        return places;
    base = QPoint(places[0] >> 6, places[1] >> 6);
    for (qsizetype i = 0; i < places.size(); i += 2) {
        places[i] -= 64 * base.x();
        places[i + 1] -= 64 * base.y();
    }
    return places;
}

// A coordinate's place within its pixel, to 1/4096 of a pixel.
int Fraction(double v)
{
    return int((v - std::floor(v)) * 4096);
}

// What the glyphs' pixels depend on besides their places.
struct Look
{
    QTransform device;
    QColor color;
    unsigned hints;
    bool operator==(const Look& other) const
    {
        return device.m11() == other.device.m11() && device.m22() == other.device.m22() && color == other.color &&
               hints == other.hints;
    }
};

// The painter's transform set aside while it lasts, so that an image drawn
// at a point lands on that device pixel; `unmapped` tells whether nothing
// else (a pixel ratio, a viewport) maps the painter to its device.
class Unmapped
{
public:
    explicit Unmapped(QPainter& painter) : painter(painter), world(painter.worldTransform())
    {
        painter.resetTransform();
        unmapped = painter.deviceTransform().isIdentity();
    }
    ~Unmapped() { painter.setWorldTransform(world); }
    Unmapped(const Unmapped&) = delete;
    Unmapped& operator=(const Unmapped&) = delete;
    bool unmapped;

private:
    QPainter& painter;
    QTransform world;
};

} // namespace

struct LineImage::Kept
{
    Look look;
    // Each glyph's place (x, y) less the first glyph's whole pixel.
    std::vector<qint32> places;
    QImage image;
    // The image's corner from the first glyph's whole pixel.
    QPoint topLeft;

    Kept(const Look& look, const Places& places) : look(look), places(places.begin(), places.end()) {}
    ~Kept() { keptBytes -= image.sizeInBytes(); }
    Kept(const Kept&) = delete;
    Kept& operator=(const Kept&) = delete;
};

namespace {

// The runs drawn into an image at the places they have on the device, moved
// by whole pixels; none when the glyphs would fall elsewhere within their
// pixels (the sums of a move and a place do not always round alike) or
// reach past the image's edge.
std::shared_ptr<LineImage::Kept> Make(const QPainter& painter, const ShapedLine::Runs& runs,
                                      const QPointF& origin, const Look& look, const Places& places, QPoint base)
{
    QRectF bounds;
    for (const QGlyphRun& run : runs) {
        const QRawFont font = run.rawFont();
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        // Each glyph's place lies inside as well (a blank has no outline),
        // so that none is left of or above the image: Qt cuts a place
        // toward zero, which a whole pixel's move keeps only where no sign
        // changes.
        for (qsizetype i = 0; i < glyphs.size(); ++i)
            bounds |= font.boundingRect(glyphs[i]).translated(origin + positions[i]) |
                      QRectF(origin + positions[i], QSizeF(1, 1));
    }
    // Room around the outlines for the pixels their edges partly cover.
    const QRect area = look.device.mapRect(bounds).toAlignedRect().translated(-base).adjusted(-2, -2, 2, 2);
    // A line longer than a wide window at a high zoom is drawn as it is:
    // the images of the lines of a window together stay within the budget.
    if (area.isEmpty() || qint64(area.width()) * area.height() * 4 > LineImage::Budget / 16)
        return nullptr;
    const QPoint corner = base + area.topLeft();
    const QTransform toImage(look.device.m11(), 0, 0, look.device.m22(), look.device.dx() - corner.x(),
                             look.device.dy() - corner.y());
    qsizetype k = 0;
    for (const QGlyphRun& run : runs)
        for (const QPointF& position : run.positions()) {
            const QPointF p = toImage.map(origin + position);
            if (Fixed(p.x()) != places[k] - 64 * area.left() || Fixed(p.y()) != places[k + 1] - 64 * area.top())
                return nullptr;
            k += 2;
        }
    auto kept = std::make_shared<LineImage::Kept>(look, places);
    kept->topLeft = area.topLeft();
    kept->image = QImage(area.size(), QImage::Format_ARGB32_Premultiplied);
    kept->image.fill(Qt::transparent);
    QPainter into(&kept->image);
    into.setRenderHints(painter.renderHints());
    into.setPen(painter.pen());
    into.setTransform(toImage);
    for (const QGlyphRun& run : runs)
        into.drawGlyphRun(origin, run);
    into.end();
    keptBytes += kept->image.sizeInBytes();
    // Ink in the outer ring may have been cut at the edge.
    const QImage& image = kept->image;
    const int width = image.width(), height = image.height();
    for (int y = 0; y < height; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        const bool edgeRow = y == 0 || y == height - 1;
        for (int x = 0; x < width; x += edgeRow ? 1 : width - 1)
            if (line[x] != 0)
                return nullptr;
    }
    return kept;
}

} // namespace

bool LineImage::Draw(QPainter& painter, const ShapedLine::Runs& runs, const QPointF& origin)
{
    const QTransform device = painter.deviceTransform();
    const QPen& pen = painter.pen();
    // Into pixels, at a plain scale the painter's own transform makes, with
    // a plain pen blended over what lies beneath.
    if (painter.paintEngine()->type() != QPaintEngine::Raster || device.type() > QTransform::TxScale ||
        device != painter.worldTransform() || painter.compositionMode() != QPainter::CompositionMode_SourceOver ||
        painter.opacity() != 1 || pen.brush().style() != Qt::SolidPattern)
        return false;
    const Look look{device, pen.color(), painter.renderHints().toInt()};
    Places places;
    QPoint base;
    bool same = false;
    if (kept && kept->look == look) {
        places = PlacesOf(runs, origin, device, base);
        same = std::equal(places.begin(), places.end(), kept->places.begin(), kept->places.end());
    }
    if (!same) {
        // Kept the second time it is drawn soon in this look at the same
        // fraction of a pixel: a line drawn once costs no more than its
        // glyphs. Its places are checked when it is kept and whenever it is
        // copied.
        const QPointF at = device.map(origin);
        const size_t drawn = qHashMulti(0, Fraction(at.x()), Fraction(at.y()), device.m11(), device.m22(),
                                        look.color.rgba64(), look.hints);
        const quint64 now = ++linesDrawn;
        const bool soon = now - lastDrawnAt <= Recent;
        lastDrawnAt = now;
        if (drawn != lastDrawn || !soon) {
            lastDrawn = drawn;
            return false;
        }
        if (places.isEmpty())
            places = PlacesOf(runs, origin, device, base);
        if (places.isEmpty())
            return false;
    }
    Unmapped unmapped(painter);
    if (!unmapped.unmapped)
        return false;
    if (!same && !(kept = Make(painter, runs, origin, look, places, base))) {
        // Tried again the second time it is drawn once more.
        lastDrawn = 0;
        return false;
    }
    painter.drawImage(base + kept->topLeft, kept->image);
    return true;
}

qint64 LineImage::KeptBytes()
{
    return keptBytes;
}
