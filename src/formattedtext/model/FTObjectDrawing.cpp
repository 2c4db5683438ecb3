// The drawing that every inline item shares: the hook dispatch, the
// background and selection fills and the four decoration lines.
#include "formattedtext/model/FTObject.h"

#include "formattedtext/model/FTHost.h"
#include "formattedtext/model/FTNumeric.h"
#include "framework/gfx/Graphics.h"
#include "framework/gfx/HighlightColor.h"

#include <algorithm>

namespace {

// A line's pen while printing: the scaled thickness, never thinner than a dot.
int printPen(double thickness)
{
    // At scale 1 an underline's 0.75 truncates to 0 and is raised to 1.
    return std::max(1, FTNumeric::toInt32(thickness));
}

// The pen of an underline (or link line) and the row it is drawn at: one
// pixel under the baseline on screen, two points under it on a printer.
int underlineRow(Graphics& g, int y, bool printing, double scale)
{
    // Sets the pen on the surface as well as giving the row, so the line has to be drawn before
    // another pen is set.
    if (!printing) {
        g.SetPenHeight(1);
        g.SetPenWidth(1);
        return y + 1;
    }
    g.SetPenHeight(printPen(scale * 0.75));
    g.SetPenWidth(g.PenHeight());
    // At scale 4 with the baseline at 100, the pen is 3 thick and the row is 108.
    return FTNumeric::toInt32(y + scale * 2.0);
}

// Draws one level line in a colour and gives the surface its colour back.
void levelLine(Graphics& g, const Color& color, int x, int y, int width)
{
    // Restores the colour alone; the pen size set by the caller stays on the surface.
    Color before = g.ForeColor();
    g.SetForeColor(color);
    g.DrawLine(x, y, x + width, y);
    g.SetForeColor(before);
}

} // namespace

void FTObject::drawBackground(Graphics& g, int x, int y, int left, int right, double top, double height,
                              bool printing, double scale)
{
    PaintBackground(g, x, y, left, right, top, height, printing, scale);
}

void FTObject::drawForeground(Graphics& g, int page, int x, int y, int left, int right, double beforeSpace,
                              double afterSpace, bool printing, double scale)
{
    PaintForeground(g, x, y, left, right, beforeSpace, afterSpace, printing, scale);
    // Recorded after painting, so a kind's PaintForeground still reads the previous place.
    setLastDrawnCoordinates(page, x, y);
}

double FTObject::getObjectScale(bool printing, double scale) const
{
    // On screen the scale passed in is ignored in favour of the control's, or 1.0 without a
    // control.
    if (printing)
        return scale;
    return parentControl ? parentControl->getDisplayScale() : 1.0;
}

Color FTObject::getObjectColor() const
{
    Color c = parentControl && parentControl->getFocusState() ? HighlightColor() : Color::RGB(0xDA, 0xDA, 0xDA);
    // Darkens each channel by 50, stopping at 0: the unfocused grey 0xDA (218) becomes 168, and a
    // channel of 30 becomes 0.
    if (lookRecord->useBackgroundColor)
        c = Color::RGB(std::max(c.Red - 50, 0), std::max(c.Green - 50, 0), std::max(c.Blue - 50, 0));
    return c;
}

void FTObject::saveSelectDimensions(int x, int y, int width, int height)
{
    DrawnPlace& place = drawnPlace();
    place.selectX = x;
    place.selectY = y;
    place.selectWidth = width;
    place.selectHeight = height;
}

void FTObject::getSelectionDimensions(int& x, int& y, int& width, int& height) const
{
    const DrawnPlace& place = drawnPlaceOrPlain();
    x = place.selectX;
    y = place.selectY;
    width = place.selectWidth;
    height = place.selectHeight;
}

double FTObject::getWidth(const Span& span, double scale)
{
    // A cut span is measured by the run's own character numbers through PartialWidth; a whole item
    // goes through Width.
    return isWhole(span) ? getWidth(scale, 0) : getWidth(span.first, span.last, scale, 0);
}

double FTObject::getWidth(const Span& span, int first, int last, double scale)
{
    if (isWhole(span))
        return getWidth(first, last, scale, 0);
    // Clamps to the span, then shifts to the item's numbering: for a span of characters 5 to 9,
    // asking for 2 to 8 becomes 2 to 5 and measures 6 to 9. A whole item, above, passes its bounds
    // on as they are.
    first = std::max(first, 1);
    last = std::min(last, span.length());
    return getWidth(span.first + first - 1, span.first + last - 1, scale, 0);
}

void FTObject::drawObjectBackground(Graphics& g, const Span& span, int x, int right, double top, double height,
                                    bool printing, double scale)
{
    if (!lookRecord->useBackgroundColor)
        return;
    int w = FTNumeric::toInt32(getWidth(span, getObjectScale(printing, scale)));
    // Cuts the fill at the line's right edge: from x 90 with width 30 and right 100, 10 remain.
    if (right < x + w)
        w = right - x;
    // An item without width still shows a patch of its colour.
    if (w == 0)
        w = 5;
    // The fore colour is not put back afterwards, unlike in levelLine.
    g.SetForeColor(lookRecord->backgroundColor);
    g.FillRect(x, FTNumeric::toInt32(top), w, FTNumeric::toInt32(height));
}

bool FTObject::fillSelectedBackground(Graphics& g, const Span& span, int x, int right, double top, double height,
                                      bool printing, SelectionBox& box)
{
    // A selection is never printed. isSelected must also come before getSelection, which does not
    // itself test for a selection whose start equals its end.
    if (printing || !isSelected(span))
        return false;
    int first = 0, last = 0;
    getSelection(span, first, last);
    double s = parentControl ? parentControl->getDisplayScale() : 1.0;
    // Skips the characters before the selection: first 3 measures 1 to 2, and first 1 the empty
    // range 1 to 0.
    int selX = FTNumeric::toInt32(x + getWidth(span, 1, first - 1, s));
    int selW;
    // Set by the getSelection call above for an empty paragraph, where first and last are -1 and
    // give no width; a fixed patch shows that it is selected.
    if (emptySelect) {
        selW = 5;
    } else {
        int w = FTNumeric::toInt32(first == 1 && last == span.length() ? getWidth(span, s)
                                                                       : getWidth(span, first, last, s));
        // One pixel more than measured, then held back by the line's right edge and the item's
        // end.
        selW = w + 1;
        if (right < x + selW)
            selW = right - x;
        // Never past the item's own end: a whole item fills exactly its width.
        int rest = FTNumeric::toInt32(getWidth(span, s) - (selX - x + 1) + 1);
        selW = std::min(rest, selW);
        // Takes in a last leftover pixel: with 40 left in the item, a fill of 39 becomes 40.
        if (selW == rest - 1)
            selW = rest;
    }
    g.SetForeColor(getObjectColor());
    // The caller's box is written on this path alone; when the method returns false it keeps its
    // old values.
    box = SelectionBox{selX, FTNumeric::toInt32(top), selW, FTNumeric::toInt32(height)};
    g.FillRect(selX, FTNumeric::toInt32(top), selW, FTNumeric::toInt32(height));
    return true;
}

void FTObject::drawMark(Graphics& g, int width, int x, int y, bool printing, double scale)
{
    if (getLength() == 0 || !lookRecord->marked)
        return;
    int lineY = y + 1;
    if (printing) {
        // Printed at scale 4, the mark is 8 thick and 4 below the baseline.
        g.SetPenHeight(printPen(scale * 2.0));
        g.SetPenWidth(g.PenHeight());
        lineY = FTNumeric::toInt32(y + scale * 1.0);
    } else {
        g.SetPenHeight(2);
    }
    levelLine(g, lookRecord->markColor, x, lineY, width);
}

void FTObject::drawUnderline(Graphics& g, int width, int x, int y, bool printing, double scale)
{
    if (getLength() == 0 || !lookRecord->underline || width <= 0)
        return;
    // Takes the surface's current fore colour, so the caller must have set the text colour before
    // this.
    levelLine(g, g.ForeColor(), x, underlineRow(g, y, printing, scale), width);
}

void FTObject::drawStrikethrough(Graphics& g, int width, int x, int y, bool printing, double scale)
{
    if (getLength() == 0 || !lookRecord->strikeThrough)
        return;
    if (printing) {
        g.SetPenHeight(printPen(scale));
        g.SetPenWidth(g.PenHeight());
    } else {
        g.SetPenHeight(1);
        g.SetPenWidth(1);
    }
    // A third of the ascent above the baseline: with y at 100 and an ascent of 12 the line is at
    // 96.
    levelLine(g, g.ForeColor(), x, FTNumeric::toInt32(y - getAscent(scale) / 3.0), width);
}

void FTObject::drawHyperLink(Graphics& g, int width, int x, int y, bool printing, double scale)
{
    // An item without a rare part reads the plain link, whose target is empty, and stops here.
    // Drawing uses the normal state alone, for the underline flag as for the colour.
    if (getLength() == 0 || link().HyperLink.isEmpty() || link().noHyperlinkUlNormal || width <= 0)
        return;
    int lineY = underlineRow(g, y, printing, scale);
    Color color = getHyperLinkColor(0);
    // Opacity is a percentage: 50 gives alpha 127, and values above 100 are held at 255. At 0 the
    // link colour keeps its own alpha.
    if (lookRecord->colorOpacity > 0)
        color.Alpha = uint8_t(std::clamp(FTNumeric::toInt32(lookRecord->colorOpacity / 100 * 255), 0, 255));
    levelLine(g, color, x, lineY, width);
}
