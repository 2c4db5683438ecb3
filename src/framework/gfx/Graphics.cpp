/*
 * Draws text, lines, shapes and pictures in one surface's coordinates onto a GraphicsTarget. The
 * drawing methods work out their geometry first and then hand a closure to Paint, which sets the
 * clip and the origin on the target's painter, runs the closure and puts the painter back as it
 * was. Text goes through a SurfaceFont built on first use and dropped when a text attribute
 * changes; it is laid out in that font's reference units and scaled while drawing. Clip and Within
 * give further Graphics objects on the same shared target, each with its own copy of the colours,
 * pen and text settings. Clip edges are kept in the target's coordinates, while the positions
 * callers pass are relative to the origin.
 */
#include "framework/gfx/Graphics.h"
#include "framework/Native.h"

#include "framework/core/RuntimeException.h"
#include "framework/gfx/GraphicsTarget.h"
#include "framework/gfx/Picture.h"
#include "framework/gfx/ShapedPieces.h"
#include "framework/gfx/ShapedText.h"
#include "framework/gfx/SurfaceFont.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPolygonF>
#include <QRegularExpression>
#include <QTextLayout>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

namespace {

// How far from its line a glyph of text at a size may reach: an em or so.
double Reach(double size)
{
    // Size 12 gives 24 units on every side tested. The value only decides what may be skipped: a
    // larger one costs some needless shaping, one too small would lose glyphs that overhang the
    // edge of the clip.
    return 2 * size;
}

// A painter that someone else owns and ends.
class PainterTarget : public GraphicsTarget
{
public:
    // Only a reference is kept, so the painter must outlive this target and every Graphics that
    // shares it, those made by Clip and Within included.
    PainterTarget(QPainter& painter, int width, int height) : painter(painter), width(width), height(height) {}
    // Once the owner has ended the painter this gives null, and Graphics::Paint then draws
    // nothing.
    QPainter* Painter() override { return painter.isActive() ? &painter : nullptr; }
    QPaintDevice* Device() override { return painter.device(); }
    int Width() const override { return width; }
    int Height() const override { return height; }

private:
    QPainter& painter;
    int width;
    int height;
};

// The convex hull of points (Andrew's monotone chain), counter-clockwise.
QPolygonF ConvexHull(std::array<QPointF, 8> points)
{
    // The chain needs the points from left to right, ties by y. The array came by value, so the
    // caller's order is left alone.
    std::sort(points.begin(), points.end(),
              [](const QPointF& a, const QPointF& b) { return a.x() < b.x() || (a.x() == b.x() && a.y() < b.y()); });
    auto cross = [](const QPointF& o, const QPointF& a, const QPointF& b) {
        return (a.x() - o.x()) * (b.y() - o.y()) - (a.y() - o.y()) * (b.x() - o.x());
    };
    // Each pass adds a point at most once: eight in the first and seven in the second, so sixteen
    // places hold the worst case.
    std::array<QPointF, 16> hull;
    size_t k = 0;
    for (const QPointF& p : points) {
        // A cross product of zero also drops the middle point, so points on a straight edge and
        // repeated points do not stay as corners.
        while (k >= 2 && cross(hull[k - 2], hull[k - 1], p) <= 0)
            --k;
        hull[k++] = p;
    }
    // The way back starts at the last point but one, as the last already ends the first chain.
    // With lower at k + 1 the loop never removes points of that first chain.
    for (size_t i = points.size() - 1, lower = k + 1; i-- > 0;) {
        while (k >= lower && cross(hull[k - 2], hull[k - 1], points[i]) <= 0)
            --k;
        hull[k++] = points[i];
    }
    QPolygonF polygon;
    // The second pass ends on the point the first began with, so the last entry is left out;
    // drawPolygon closes the shape itself.
    for (size_t i = 0; i + 1 < k; ++i)
        polygon << hull[i];
    return polygon;
}

// The picture's image with its pure white pixels made transparent.
QImage WithoutWhite(const QImage& image)
{
    // In this format only opaque pure white reads 0xFFFFFFFF, so half-transparent white keeps its
    // value. Writing through scanLine detaches the copy, and the picture's own image stays as it
    // was.
    QImage result = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < result.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x)
            if (line[x] == 0xFFFFFFFFu)
                line[x] = 0;
    }
    return result;
}

// Whether the rectangle falls on whole pixels of an image the painter draws
// into (its pixel ratio counted).
bool OnWholePixels(const QPainter& painter, const QRectF& rect)
{
    // Anything beyond moving and scaling, such as a rotation, can slant the edges, so it is
    // refused before the corners are looked at. An edge at 10.5 counts as whole under a scale of
    // 2, where it falls on pixel 21, but not under a scale of 1.
    const QTransform& device = painter.deviceTransform();
    if (painter.paintEngine()->type() != QPaintEngine::Raster || device.type() > QTransform::TxScale)
        return false;
    const QRectF mapped = device.mapRect(rect);
    auto whole = [](double v) { return std::abs(v - std::round(v)) < 1e-9; };
    return whole(mapped.left()) && whole(mapped.top()) && whole(mapped.right()) && whole(mapped.bottom());
}

// Fills a rectangle. On whole pixels of an image smoothing has nothing to
// smooth: without it Qt fills the rectangle's rows at once instead of
// rasterising its edges row by row (several times faster for a page's
// sheet and the thin bands of its shadow), with the same pixels.
void FillBand(QPainter& painter, const QRectF& rect, const QColor& color)
{
    const bool smooth = painter.testRenderHint(QPainter::Antialiasing);
    if (smooth && OnWholePixels(painter, rect)) {
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.fillRect(rect, color);
        painter.setRenderHint(QPainter::Antialiasing, true);
        return;
    }
    painter.fillRect(rect, color);
}

// Splits at CR LF, CR or LF. Empty pieces are kept: a text with two line ends in a row between "a"
// and "b" gives three paragraphs, and a text that ends in a line end gives an empty last one.
QStringList Paragraphs(const QString& text)
{
    if (!text.contains(QLatin1Char('\r')) && !text.contains(QLatin1Char('\n')))
        return {text};
    // CR LF has to be the first choice: after a lone CR it would count as two line ends and add an
    // empty paragraph.
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    return text.split(lineEnd);
}

} // namespace

Graphics::Graphics(QPainter& painter, int width, int height)
    : Graphics(std::make_shared<PainterTarget>(painter, width, height))
{
}

// The sizes are read through this->target because the parameter of the same name has been moved
// from. This relies on the member target being declared, and so initialised, ahead of width and
// height.
Graphics::Graphics(std::shared_ptr<GraphicsTarget> target)
    : target(std::move(target)), width(this->target->Width()), height(this->target->Height())
{
}

Graphics::Graphics(std::shared_ptr<GraphicsTarget> target, double originX, double originY, int width, int height)
    : target(std::move(target)), originX(originX), originY(originY), width(width), height(height)
{
}

Graphics::~Graphics() = default;

// Like the other text setters, this drops the cached font only when the value really changes, so
// setting the same style again before each string does not build the font anew.
void Graphics::SetTextFont(const QString& name)
{
    if (name != textFont)
        font.reset();
    textFont = name;
}

void Graphics::SetTextSize(double size)
{
    // Compared as a float, the form it is stored in. A size such as 12.1 differs as a double from
    // its stored float, and would otherwise drop the font at every call.
    if (float(size) != textSize)
        font.reset();
    textSize = float(size);
}

void Graphics::SetBold(bool value)
{
    if (value != bold)
        font.reset();
    bold = value;
}

void Graphics::SetItalic(bool value)
{
    if (value != italic)
        font.reset();
    italic = value;
}

void Graphics::SetUnderline(bool value)
{
    if (value != underline)
        font.reset();
    underline = value;
}

double Graphics::DotsPerPoint() const
{
    return target->DotsPerPoint();
}

// Builds the font on demand from the current attributes. The reference returned holds until a
// setter changes one of them, so it must not be kept across such a call.
const SurfaceFont& Graphics::CurrentFont() const
{
    if (!font)
        font.emplace(textFont, textSize, bold, italic, underline, target->DotsPerPoint());
    return *font;
}

double Graphics::TextAscent() const
{
    return CurrentFont().Ascent();
}

double Graphics::TextHeight() const
{
    return CurrentFont().Height();
}

double Graphics::StringWidth(const QString& text) const
{
    return CurrentFont().Width(text);
}

void Graphics::Paint(const std::function<void(QPainter&)>& paint)
{
    QPainter* painter = target->Painter();
    if (!painter)
        return;
    // Everything a closure changes on the painter, such as pen, font or scale, ends at the restore
    // below, so closures need not tidy up after themselves.
    painter->save();
    // The clip is set before the origin is moved, because its edges are already in the target's
    // coordinates; after translate they would be shifted twice. Intersecting keeps whatever clip
    // the painter's owner had set.
    if (clipped)
        painter->setClipRect(QRectF(QPointF(clipLeft, clipTop), QPointF(clipRight, clipBottom)), Qt::IntersectClip);
    painter->translate(originX, originY);
    if ((painter->renderHints() & GraphicsTarget::DrawingHints) != GraphicsTarget::DrawingHints)
        painter->setRenderHints(GraphicsTarget::DrawingHints);
    paint(*painter);
    painter->restore();
}

// Gives code outside the class the painter itself, under the same clip, origin and restoring as
// the drawing methods here.
void Native::Paint(Graphics& g, const std::function<void(QPainter&)>& paint)
{
    g.Paint(paint);
}

// The lines returned have already gone through SurfaceFont::Drawn, which is why DrawString passes
// them to ShapedText as they are.
QStringList Graphics::WrappedLines(const QString& text, double wrapWidth) const
{
    // Laid out in the units of the reference font.
    const SurfaceFont& surfaceFont = CurrentFont();
    const QFont& layoutFont = surfaceFont.LayoutFont();
    const QString drawn = surfaceFont.Drawn(text);
    // Written as a negation so that a width that is not a number also counts as no wrapping, like
    // zero and negative widths: the text then breaks only at its own line ends.
    if (!(wrapWidth > 0))
        return Paragraphs(drawn);
    // A box sized to hold its text on the design's fonts holds it here too
    // when this platform's measure of the text is a hair wider: a line may
    // pass the width by a thirty-sixth of the text size (half a point at 18
    // points) before it wraps, on every surface alike.
    wrapWidth = wrapWidth / surfaceFont.Scale() + SurfaceFont::ReferenceSize / 36.0;
    QStringList lines;
    for (const QString& paragraph : Paragraphs(drawn)) {
        // An empty paragraph still takes up one line, so blank lines count in the height and move
        // the lines after them down.
        if (paragraph.isEmpty()) {
            lines << paragraph;
            continue;
        }
        QTextLayout layout(paragraph, layoutFont);
        QTextOption option;
        // A word wider than the whole box is broken inside instead of running past the edge.
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            // The width has to be set before the line is read: only then does Qt settle where it
            // breaks, and with that its length and where the next line starts.
            line.setLineWidth(wrapWidth);
            lines << paragraph.mid(line.textStart(), line.textLength());
        }
        layout.endLayout();
    }
    return lines;
}

// Finds the size by trying sizes on this object itself, so each trial changes textSize and the
// cached font; the size asked for is set again before returning.
double Graphics::FittingTextSize(const QString& text, double width, double height, bool wrap)
{
    const float asked = textSize;
    const auto fits = [&](double size) {
        SetTextSize(size);
        // Without wrapping, width 0 splits at line ends only, and each line is then measured by
        // itself. The height needed is the line count times the text height: three lines of 15
        // need 45.
        const QStringList lines = WrappedLines(text, wrap ? width : 0);
        if (double(lines.size()) * TextHeight() > height)
            return false;
        // A wrapped line keeps within the width as wrapping measures it.
        return wrap || std::all_of(lines.begin(), lines.end(),
                                   [&](const QString& line) { return StringWidth(line) <= width; });
    };
    const double full = CurrentFont().Size();
    double fitting = full;
    if (!fits(full)) {
        // Widths and line breaks follow the size alone (the text is laid
        // out at one reference size): the largest size that fits lies
        // between a small one and the full one.
        double low = full / 1024;
        double high = full;
        // Throughout, high is a size that did not fit and low is the largest that did, or the
        // starting 1/1024 when none has. From 12, the first trial is about 6; sixteen halvings
        // leave a gap of about 0.0002. Low is the answer, never the untested middle.
        for (int step = 0; step < 16; ++step) {
            const double middle = (low + high) / 2;
            (fits(middle) ? low : high) = middle;
        }
        fitting = low;
    }
    SetTextSize(asked);
    return fitting;
}

void Graphics::DrawString(const QString& text, double x, double y, double wrapWidth, bool condense)
{
    // Laid out in the units of the reference font, drawn under the scale
    // that brings them to this surface's.
    const SurfaceFont& surfaceFont = CurrentFont();
    const QFont& layoutFont = surfaceFont.LayoutFont();
    const double scale = surfaceFont.Scale();
    QStringList lines;
    // Condensing needs a positive width; without one the flag has no effect. The paragraphs are
    // joined with blanks into one line, cut with an ellipsis where too long. The width is divided
    // by the scale because the metrics measure in reference units.
    if (condense && wrapWidth > 0)
        lines << QFontMetricsF(layoutFont).elidedText(Paragraphs(surfaceFont.Drawn(text)).join(QLatin1Char(' ')),
                                                      Qt::ElideRight, wrapWidth / scale);
    else
        lines = WrappedLines(text, wrapWidth);
    // Text wholly outside the clip is left out before it is shaped.
    const double reach = Reach(surfaceFont.Size());
    // In this surface's units, for the clip test: three lines of height 14 from y 100 end on
    // baseline 128. The lineHeight further down is in reference units, since it is used under the
    // scale.
    const double lastBaseline = lines.size() > 1 ? y + double(lines.size() - 1) * surfaceFont.Height() : y;
    if (ClipMisses(x - reach, y - reach, lastBaseline + reach))
        return;
    double lineHeight = 0;
    if (lines.size() > 1) {
        const QFontMetricsF fm(layoutFont);
        lineHeight = fm.ascent() + fm.descent();
    }

    const QColor color = foreColor.ToQColor();
    Paint([&](QPainter& painter) {
        painter.setFont(layoutFont);
        painter.setPen(color);
        // Moved first and scaled second, so x and y stay in this surface's units while offsets
        // within the text are in reference units: at scale 0.5 a line offset of 20 lands 10 below
        // y.
        painter.translate(x, y);
        painter.scale(scale, scale);
        for (int i = 0; i < lines.size(); ++i)
            ShapedText::DrawLine(painter, surfaceFont, lines[i], 0, i * lineHeight);
    });
}

// Takes one left edge for each UTF-16 unit of the text, so lefts needs at least text.size()
// entries. They may come in any order, hence the search for the smallest in the clip test.
void Graphics::DrawCharactersAt(const QString& text, const std::vector<double>& lefts, double y)
{
    if (text.isEmpty())
        return;
    const SurfaceFont& surfaceFont = CurrentFont();
    const double reach = Reach(surfaceFont.Size());
    if (ClipMisses(*std::min_element(lefts.begin(), lefts.end()) - reach, y - reach, y + reach))
        return;
    // Every character is drawn under the transformation of the first, at
    // its distance from the first in the reference font's units.
    const double scale = surfaceFont.Scale();
    const double first = lefts.front();
    const QColor color = foreColor.ToQColor();
    Paint([&](QPainter& painter) {
        painter.setFont(surfaceFont.LayoutFont());
        painter.setPen(color);
        painter.translate(first, y);
        painter.scale(scale, scale);
        // With the first left at 100, another at 130 and a scale of 0.5, the character is placed
        // at 60 reference units, which the scale brings back to 30.
        for (qsizetype i = 0; i < text.size(); ++i)
            ShapedText::DrawLine(painter, surfaceFont, surfaceFont.Drawn(QString(text[i])), (lefts[size_t(i)] - first) / scale, 0);
    });
}

// Draws nothing: it gathers the strings by font, bold and italic, and has each group shaped in one
// call. Strings whose rows lie outside the clip are passed over. The groups hold pointers into the
// caller's vector, used only during this call.
void Graphics::ShapeAhead(const std::vector<StringAhead>& strings) const
{
    struct Face
    {
        const StringAhead* first;
        QStringList lines;
    };
    std::vector<Face> faces;
    for (const StringAhead& string : strings) {
        const double reach = Reach(string.size);
        if (string.text.isEmpty()
            || !ClipMeetsRows(string.baseline - reach, string.baseline + reach))
            continue;
        auto face = std::find_if(faces.begin(), faces.end(), [&](const Face& f) {
            return f.first->bold == string.bold && f.first->italic == string.italic && f.first->font == string.font;
        });
        if (face == faces.end())
            face = faces.insert(faces.end(), Face{&string, {}});
        face->lines << string.text;
    }
    // A face is shaped at one size for all: the size here is any.
    for (const Face& face : faces)
        ShapedPieces::ShapeAhead(SurfaceFont(face.first->font, 12, face.first->bold, face.first->italic),
                                 face.lines);
}

// The pen is a rectangle whose top left corner runs along the line, so the stroke lies to the
// right of and below the points given. From (10, 20) to (50, 20) with a pen of 1 by 1 it covers x
// 10 to 51 and y 20 to 21.
void Graphics::DrawLine(double x1, double y1, double x2, double y2)
{
    if (penWidth <= 0 || penHeight <= 0)
        return;
    const QColor color = foreColor.ToQColor();
    if (x1 == x2 || y1 == y2) {
        const QRectF band(std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1) + penWidth,
                          std::abs(y2 - y1) + penHeight);
        Paint([&](QPainter& painter) { FillBand(painter, band, color); });
        return;
    }
    const double w = penWidth;
    const double h = penHeight;
    // A slanted line covers the area the pen sweeps: the hull of its four corners at both ends.
    const QPolygonF swept = ConvexHull({QPointF(x1, y1), QPointF(x1 + w, y1), QPointF(x1, y1 + h),
                                        QPointF(x1 + w, y1 + h), QPointF(x2, y2), QPointF(x2 + w, y2),
                                        QPointF(x2, y2 + h), QPointF(x2 + w, y2 + h)});
    Paint([&](QPainter& painter) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(color);
        painter.drawPolygon(swept);
    });
}

void Graphics::FillPath(const QPainterPath& path)
{
    const QColor color = foreColor.ToQColor();
    Paint([&](QPainter& painter) { painter.fillPath(path, color); });
}

// The whole frame lies inside the given rectangle. Under the odd-even rule the inner shape cuts a
// hole in the outer one; when the pen fills the inside, as with a width of 10 and a pen of 5, no
// hole is added and the shape is solid.
void Graphics::FillFrame(double x, double y, double w, double h, const ShapeAdder& addShape)
{
    if (w <= 0 || h <= 0 || penWidth <= 0 || penHeight <= 0)
        return;
    QPainterPath frame;
    frame.setFillRule(Qt::OddEvenFill);
    addShape(frame, QRectF(x, y, w, h), 0, 0);
    if (w > 2 * penWidth && h > 2 * penHeight)
        addShape(frame, QRectF(x + penWidth, y + penHeight, w - 2 * penWidth, h - 2 * penHeight), penWidth,
                 penHeight);
    FillPath(frame);
}

void Graphics::DrawRect(double x, double y, double w, double h)
{
    if (w <= 0 || h <= 0 || penWidth <= 0 || penHeight <= 0)
        return;
    // The frame's bands, or the whole rectangle when the pen leaves no room inside.
    std::vector<QRectF> bands{QRectF(x, y, w, h)};
    // The side bands run between the top and bottom ones, so no corner is filled twice: a 20 by 10
    // frame with a pen of 1 has bands of 20 by 1 and sides of 1 by 8.
    if (w > 2 * penWidth && h > 2 * penHeight)
        bands = {QRectF(x, y, w, penHeight), QRectF(x, y + h - penHeight, w, penHeight),
                 QRectF(x, y + penHeight, penWidth, h - 2 * penHeight),
                 QRectF(x + w - penWidth, y + penHeight, penWidth, h - 2 * penHeight)};
    const QColor color = foreColor.ToQColor();
    Paint([&](QPainter& painter) {
        // On whole pixels of an image the bands are filled as they are;
        // elsewhere they would show seams at their joints, and the frame is
        // filled as one shape.
        if (std::all_of(bands.begin(), bands.end(), [&](const QRectF& band) { return OnWholePixels(painter, band); })) {
            for (const QRectF& band : bands)
                FillBand(painter, band, color);
            return;
        }
        QPainterPath frame;
        frame.setFillRule(Qt::OddEvenFill);
        frame.addRect(QRectF(x, y, w, h));
        if (bands.size() > 1)
            frame.addRect(QRectF(x + penWidth, y + penHeight, w - 2 * penWidth, h - 2 * penHeight));
        painter.fillPath(frame, color);
    });
}

void Graphics::FillRect(double x, double y, double w, double h)
{
    if (w <= 0 || h <= 0)
        return;
    const QColor color = foreColor.ToQColor();
    Paint([&](QPainter& painter) { FillBand(painter, QRectF(x, y, w, h), color); });
}

void Graphics::DrawOval(double x, double y, double w, double h)
{
    FillFrame(x, y, w, h, [](QPainterPath& path, const QRectF& r, double, double) { path.addEllipse(r); });
}

void Graphics::FillOval(double x, double y, double w, double h)
{
    if (w <= 0 || h <= 0)
        return;
    QPainterPath oval;
    oval.addEllipse(QRectF(x, y, w, h));
    FillPath(oval);
}

void Graphics::DrawRoundRect(double x, double y, double w, double h, double arcWidth, double arcHeight)
{
    // The inner corners are rounded less, by the pen.
    FillFrame(x, y, w, h, [&](QPainterPath& path, const QRectF& r, double insetX, double insetY) {
        // The arcs are given as full widths and heights, Qt takes radii. An arc of 16 with a pen
        // of 3 has radius 8 outside and 5 inside; a pen thicker than the radius leaves square
        // inner corners.
        path.addRoundedRect(r, std::max(0.0, arcWidth / 2 - insetX), std::max(0.0, arcHeight / 2 - insetY));
    });
}

void Graphics::FillRoundRect(double x, double y, double w, double h, double arcWidth, double arcHeight)
{
    if (w <= 0 || h <= 0)
        return;
    QPainterPath shape;
    shape.addRoundedRect(QRectF(x, y, w, h), arcWidth / 2, arcHeight / 2);
    FillPath(shape);
}

void Graphics::DrawPicture(const Picture& picture, double x, double y)
{
    DrawPicture(picture, x, y, picture.Width(), picture.Height(), 0, 0, picture.Width(), picture.Height());
}

void Graphics::DrawPicture(const Picture& picture, double x, double y, double destWidth, double destHeight)
{
    DrawPicture(picture, x, y, destWidth, destHeight, 0, 0, picture.Width(), picture.Height());
}

void Graphics::DrawPicture(const Picture& picture, double x, double y, double destWidth, double destHeight,
                           double sourceX, double sourceY, double sourceWidth, double sourceHeight)
{
    if (destWidth <= 0 || destHeight <= 0 || sourceWidth <= 0 || sourceHeight <= 0)
        return;
    const QImage image = picture.Transparent() == 1 ? WithoutWhite(Native::Image(picture)) : Native::Image(picture);
    // The source is in the picture's points; the image counts pixels.
    const double ratio = image.devicePixelRatio();
    Paint([&](QPainter& painter) {
        // With a pixel ratio of 2, a source of 50 by 50 points at (10, 10) reads 100 by 100 pixels
        // at (20, 20). The destination is not multiplied, as the painter's own transformation
        // applies to it.
        painter.drawImage(QRectF(x, y, destWidth, destHeight), image,
                          QRectF(sourceX * ratio, sourceY * ratio, sourceWidth * ratio, sourceHeight * ratio));
    });
}

void Graphics::DrawPicture(const std::shared_ptr<Picture>& picture, double x, double y)
{
    if (!picture)
        throw NilObjectException();
    DrawPicture(*picture, x, y);
}

void Graphics::DrawPicture(const std::shared_ptr<Picture>& picture, double x, double y, double destWidth,
                           double destHeight, double sourceX, double sourceY, double sourceWidth,
                           double sourceHeight)
{
    // Tested before the sizes, so a nil picture throws even when the destination is empty and
    // nothing would be drawn.
    if (!picture)
        throw NilObjectException();
    DrawPicture(*picture, x, y, destWidth, destHeight, sourceX, sourceY, sourceWidth, sourceHeight);
}

// The new object has its origin at the corner of the clip. Its width and height drop fractions,
// 10.7 becoming 10, while the clip edges keep them; negative sizes become 0.
std::unique_ptr<Graphics> Graphics::Clip(double x, double y, double w, double h)
{
    return ClippedTo(x, y, w, h, originX + x, originY + y, int(std::max(0.0, w)), int(std::max(0.0, h)));
}

// Keeps the origin and size, so the same coordinates go on meaning the same places and only the
// clip gets narrower.
std::unique_ptr<Graphics> Graphics::Within(double x, double y, double w, double h)
{
    return ClippedTo(x, y, w, h, originX, originY, width, height);
}

std::unique_ptr<Graphics> Graphics::ClippedTo(double x, double y, double w, double h, double newOriginX,
                                              double newOriginY, int newWidth, int newHeight)
{
    auto clip = std::unique_ptr<Graphics>(new Graphics(target, newOriginX, newOriginY, newWidth, newHeight));
    clip->clipped = true;
    clip->clipLeft = originX + x;
    clip->clipTop = originY + y;
    clip->clipRight = clip->clipLeft + std::max(0.0, w);
    clip->clipBottom = clip->clipTop + std::max(0.0, h);
    if (clipped) {
        // A clip inside a clip can only shrink. The left and top edges are settled first because
        // the right and bottom are held to at least them: 120 to 150 inside 0 to 100 becomes 120
        // to 120, an empty clip and not an inverted one.
        clip->clipLeft = std::max(clip->clipLeft, clipLeft);
        clip->clipTop = std::max(clip->clipTop, clipTop);
        clip->clipRight = std::max(clip->clipLeft, std::min(clip->clipRight, clipRight));
        clip->clipBottom = std::max(clip->clipTop, std::min(clip->clipBottom, clipBottom));
    }
    // Copied as they are now: later changes on either object do not reach the other. The cached
    // font is not copied; the new object builds its own when needed.
    clip->foreColor = foreColor;
    clip->penWidth = penWidth;
    clip->penHeight = penHeight;
    clip->textFont = textFont;
    clip->textSize = textSize;
    clip->bold = bold;
    clip->italic = italic;
    clip->underline = underline;
    return clip;
}

bool Graphics::ClipMeetsRows(double top, double bottom) const
{
    // The lowest possible left edge can never lie past the right side of the clip, so only the
    // rows decide.
    return !ClipMisses(-std::numeric_limits<double>::max(), top, bottom);
}

bool Graphics::ClipMisses(double left, double top, double bottom) const
{
    // The arguments are relative to the origin, the clip edges are not, so the origin is added
    // first. Merely touching counts as missing: with origin 50 and clip top 60, a bottom of 10 is
    // outside. No right edge is asked for, so text left of the clip is not ruled out.
    return clipped && (originY + bottom <= clipTop || originY + top >= clipBottom || originX + left >= clipRight);
}

bool Graphics::IsPrinter() const
{
    return target->IsPrinter();
}

// The target is shared, so calling this on a clip moves the same target on as calling it on the
// object the clip was made from.
void Graphics::NextPage()
{
    target->NextPage();
}

int Graphics::FirstPage() const
{
    return target->FirstPage();
}

int Graphics::LastPage() const
{
    return target->LastPage();
}

bool Graphics::EndJob()
{
    return target->EndJob();
}

QString Graphics::JobFailure() const
{
    return target->JobFailure();
}
