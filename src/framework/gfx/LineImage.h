#pragma once
// A shaped line's glyphs as last drawn into pixels, kept as one image: a
// line drawn again in the same colour and scale, each glyph at the same
// place within its pixel (a page drawn again after a scroll, a caret blink,
// a keystroke elsewhere), is copied in one blend instead of Qt finding and
// blending each glyph's coverage on its own, which is most of the time a
// page of text takes to draw.
//
// The image is made the second time a line is drawn at the same places
// within a screen or two of other lines, so that a line drawn once, or met
// again only when the letter is read through once more, costs no more than
// before. It holds the glyphs as
// Qt draws them into a transparent image at the same places within a
// pixel; copied over the surface at a whole pixel's offset it leaves the
// pixels the glyphs leave drawn there themselves, but where two glyphs of
// the line cover the same pixel in part (a rounding of the last bit).
#include "framework/gfx/ShapedLine.h"

#include <QtGlobal>

#include <memory>

class QPainter;
class QPointF;

class LineImage
{
public:
    // Draws the runs, placed from the origin in the painter's coordinates,
    // from the image kept of them; answers false, drawing nothing, when
    // none is kept for these places: the caller draws the runs itself.
    bool Draw(QPainter& painter, const ShapedLine::Runs& runs, const QPointF& origin);
    // Lets the image go; the line is kept again when drawn twice more.
    void Drop()
    {
        kept.reset();
        lastDrawn = 0;
    }

    // The bytes all kept images of this thread hold, and how many they may
    // hold (some pages' worth at zoom 2) before their lines let them go.
    static qint64 KeptBytes();
    static constexpr qint64 Budget = 32 << 20;

    // An image with what it was made for.
    struct Kept;

private:
    // A number standing for the scale, colour and fraction of a pixel the
    // line was last drawn at without an image.
    size_t lastDrawn = 0;
    // When it was last drawn, counted in lines drawn.
    quint64 lastDrawnAt = 0;
    std::shared_ptr<const Kept> kept;
};
