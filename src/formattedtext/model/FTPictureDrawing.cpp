// How a picture paints itself: its selection or background, the picture at
// its shown size (the original at full resolution when printing), a
// translucent highlight when selected, and its border and handles in
// resize mode.
#include "formattedtext/model/FTPicture.h"

#include "formattedtext/model/FTHost.h"
#include "formattedtext/model/FTNumeric.h"
#include "framework/gfx/Graphics.h"
#include "framework/gfx/HighlightColor.h"
#include "framework/gfx/Picture.h"

using FTNumeric::toInt32;

// The full-size picture is built from pixels() at the first call and then kept. Screen rendering
// and printing both read from it, so scaling starts from the original and not from a copy already
// scaled.
const Picture& FTPicture::drawingOriginal()
{
    if (!originalCopy)
        originalCopy = std::make_shared<Picture>(pixels());
    return *originalCopy;
}

std::shared_ptr<Picture> FTPicture::getPicture()
{
    if (!hasDisplay)
        return nullptr;
    int w = shownPixelWidth(), h = shownPixelHeight();
    const double ratio = parentControl ? parentControl->getDisplayPixelRatio() : 1.0;
    // A change of pixel ratio alone, with the same width and height, also makes the copy stale.
    if (!shownCopy || shownCopy->Width() != w || shownCopy->Height() != h || shownCopy->PixelRatio() != ratio) {
        // Rendered once per size and screen, so that painting copies it one to one.
        shownCopy = std::make_shared<Picture>(w, h, 32, ratio);
        const Picture& original = drawingOriginal();
        shownCopy->Graphics().DrawPicture(original, 0, 0, w, h, 0, 0, original.Width(), original.Height());
    }
    return shownCopy;
}

// Drops just the rendered copy; the next getPicture() builds it again from the kept original.
void FTPicture::callResize()
{
    shownCopy.reset();
}

void FTPicture::callResized()
{
    callResize();
    markForUpdate();
}

void FTPicture::PaintBackground(Graphics& g, int x, int, int, int, double lineTop, double lineHeight, bool printing,
                                double scale)
{
    if (!hasDisplay)
        return;
    int w = shownPixelWidth();
    // In resize mode or in print a selected picture falls through to the ordinary background.
    if (isSelected() && !resizeMode && !printing) {
        g.SetForeColor(getObjectColor());
        saveSelectDimensions(x, toInt32(lineTop), w, toInt32(lineHeight));
        g.FillRect(x, toInt32(lineTop), w, toInt32(lineHeight));
    } else if (useBackgroundColor()) {
        g.SetForeColor(getBackgroundColor());
        // The line's height is filled in both cases, but the width differs: print uses the width
        // at the given scale, the screen the pixel width.
        g.FillRect(x, toInt32(lineTop), printing ? toInt32(getWidth(scale, 0)) : w, toInt32(lineHeight));
    }
}

// y is the picture's bottom edge, so with y 100 and a height of 40 it is drawn from 60 down.
void FTPicture::PaintForeground(Graphics& g, int x, int y, int, int, double, double, bool printing, double scale)
{
    if (!hasDisplay)
        return;
    double m = getObjectScale(printing, scale);
    int w = shownPixelWidth(), h = shownPixelHeight();
    if (printing) {
        // Replaces the pixel size, so the underline, mark and strikethrough below also get the
        // printed width.
        w = toInt32(shownWidth() * m);
        h = toInt32(shownHeight() * m);
        // The printer gets the full resolution of the original.
        const Picture& original = drawingOriginal();
        g.DrawPicture(original, x, y - h, w, h, 0, 0, original.Width(), original.Height());
    } else {
        int top = y - h;
        // Never null here, because hasDisplay was tested on entry.
        g.DrawPicture(*getPicture(), x, top);
        if (!resizeMode && isSelected()) {
            // The selection lies over the picture, partly transparent.
            Color highlight = parentControl && parentControl->getFocusState() ? HighlightColor()
                                                                               : Color::RGB(0xDA, 0xDA, 0xDA);
            highlight.Alpha = 100;
            g.SetForeColor(highlight);
            g.FillRect(x, top, w, h);
        }
        if (resizeMode) {
            g.SetPenWidth(1);
            g.SetPenHeight(1);
            // Handles come before the border, so the border line stays visible along their outer
            // edges.
            if (drawHandles && isResizable())
                paintHandles(g, x, top, y, w, h);
            if (drawBorder) {
                g.SetForeColor(borderColor);
                g.DrawRect(x, top, w, h);
            }
        }
    }
    drawUnderline(g, w, x, y, printing, scale);
    drawMark(g, w, x, y, printing, scale);
    drawStrikethrough(g, w, x, y, printing, scale);
}

void FTPicture::paintHandles(Graphics& g, int x, int top, int baseline, int w, int h)
{
    // The squares are 10 wide and lie inside the picture: at x 0 and w 100 the middle one starts
    // at 45 and the right one at 90. isPointInHandle() tests the same places, so change both
    // together.
    int cx = toInt32(x + (w - 10) / 2.0);
    int cy = toInt32(top + (h - 10) / 2.0);
    int bottom = baseline - 10;
    int right = x + w - 10;
    auto squares = [&](bool fill) {
        auto square = [&](int sx, int sy) { fill ? g.FillRect(sx, sy, 10, 10) : g.DrawRect(sx, sy, 10, 10); };
        // At a width of 20 the middle square would span 5 to 15 and run into the corner one at 10
        // to 20, so it is left out.
        if (w > 20)
            square(cx, bottom);
        square(right, bottom);
        if (h > 20)
            square(right, cy);
    };
    g.SetForeColor(Color::RGB(0xCA, 0xCA, 0xCA));
    // All squares are filled before any is outlined, so that no fill covers a neighbour's outline.
    squares(true);
    g.SetForeColor(Color::RGB(0, 0, 0));
    squares(false);
}
