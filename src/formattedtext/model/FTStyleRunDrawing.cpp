// How a style run paints itself: its background and selection, then its
// text with the script shift, the text colour, the shadow and the
// decoration lines.
#include "formattedtext/model/FTStyleRun.h"

#include "formattedtext/model/FTHost.h"
#include "formattedtext/model/FTNumeric.h"
#include "formattedtext/model/FTUtilities.h"
#include "framework/gfx/Graphics.h"
#include "framework/gfx/Picture.h"

#include <algorithm>
#include <cmath>

namespace {
// The run's font at the size it had before a script level: a size below 1
// stands for the control's default size.
FTTextFont originalFont(FTStyleRun& run, double originalSize, FTHost* control)
{
    int size = FTNumeric::toInt32(originalSize);
    // Without a control, or with one whose default size is not positive, the size falls back to
    // 12.
    if (size < 1)
        size = control && control->DefaultFontSize > 0 ? control->DefaultFontSize : 12;
    return FTTextFont{run.font(), double(size), run.look().bold, run.look().italic};
}
} // namespace

double FTStyleRun::getOriginalAscent(double scale)
{
    return FTNumeric::toInt32(scale * FTUtilities::measurer().ascent(originalFont(*this, look().originalFontSize, parentControl)));
}

double FTStyleRun::getOriginalDescent(double scale)
{
    FTTextFont original = originalFont(*this, look().originalFontSize, parentControl);
    // The ascent is made whole before it is subtracted, so the descent complements the number
    // getOriginalAscent returns: a scaled height of 15 and a scaled ascent of 11 leave 4.
    double ascent = FTNumeric::toInt32(scale * FTUtilities::measurer().ascent(original));
    return FTNumeric::toInt32(scale * FTUtilities::measurer().height(original) - ascent);
}

void FTStyleRun::PaintBackground(Graphics& g, int x, int, int, int right, double top, double lineHeight,
                                 bool printing, double scale)
{
    SelectionBox box;
    if (paintBackground(g, wholeSpan(), x, right, top, lineHeight, printing, scale, box))
        saveSelectDimensions(box.x, box.y, box.width, box.height);
}

bool FTStyleRun::paintBackground(Graphics& g, const Span& span, int x, int right, double top, double lineHeight,
                                 bool printing, double scale, SelectionBox& box)
{
    // The run's own background goes first, so that the selection fill covers it.
    drawObjectBackground(g, span, x, right, top, lineHeight, printing, scale);
    return fillSelectedBackground(g, span, x, right, top, lineHeight, printing, box);
}

void FTStyleRun::PaintForeground(Graphics& g, int x, int y, int, int, double, double, bool printing, double scale)
{
    paintForeground(g, wholeSpan(), x, y, printing, scale);
}

void FTStyleRun::paintForeground(Graphics& g, const Span& span, int x, int y, bool printing, double scale)
{
    // On screen the caller's scale gives way to the control's display scale, or to 1 without a
    // control; only printing uses the one passed in.
    if (!printing)
        scale = parentControl ? parentControl->getDisplayScale() : 1.0;
    // y grows downwards, so a superscript subtracts and a subscript adds. From a y of 100, an
    // original ascent of 20 gives 94 and an original descent of 10 gives 107. All drawing below
    // uses the moved y, so the lines follow the text.
    if (look().scriptLevel > 0)
        y = FTNumeric::toInt32(y - getOriginalAscent(scale) * 0.3);
    else if (look().scriptLevel < 0)
        y = FTNumeric::toInt32(y + getOriginalDescent(scale) * 0.7);
    // The width is measured only when a line or the shadow needs it.
    double t = 0;
    const Link& l = link();
    const Shadow& sh = shadow();
    // Anything below that uses width needs its condition here, or it is drawn with a width of 0.
    if (look().underline || look().marked || look().strikeThrough || !l.HyperLink.isEmpty() || sh.hasShadow)
        t = getWidth(span, scale);
    int width = FTNumeric::toInt32(t);

    drawMark(g, width, x, y, printing, scale);
    drawMispelledIndicator(g, span, x, y, printing);

    g.SetTextFont(font());
    g.SetBold(look().bold);
    g.SetItalic(look().italic);
    g.SetUnderline(false);
    Color color = l.HyperLink.isEmpty() ? look().textColor : getHyperLinkColor(0);
    // Alpha counts transparency, 0 being opaque as in the silhouette below: a colorOpacity of 100
    // gives 255, and a larger one is clamped to that. At 0 the colour keeps the alpha it came
    // with.
    if (look().colorOpacity > 0) {
        color = l.HyperLink.isEmpty() ? look().textColor : l.hyperLinkColor;
        color.Alpha = uint8_t(std::clamp(FTNumeric::toInt32(FTNumeric::round(look().colorOpacity / 100 * 255)), 0, 255));
    }
    g.SetTextSize(scale * getFontSize()); // the size the run was measured at
    QString text = isWhole(span) ? getText(false) : getText(span.first, span.last);

    if (sh.hasShadow && t > 0) {
        int height = FTNumeric::toInt32(getHeight(scale));
        if (height > 0) {
            Picture silhouette(width, height);
            Graphics& p = silhouette.Graphics();
            p.SetTextFont(g.TextFont());
            p.SetBold(look().bold);
            p.SetItalic(look().italic);
            p.SetTextSize(g.TextSize());
            // The silhouette itself is opaque; the text's transparency reaches the shadow through
            // the opacity factor below, which is 0 at a colorOpacity of 100.
            Color opaque = look().textColor;
            opaque.Alpha = 0;
            p.SetForeColor(opaque);
            p.DrawString(text, 0, g.TextAscent());
            auto cast = FTUtilities::drawPictureWithShadow(silhouette, sh.shadowColor, sh.shadowBlur,
                                                           sh.shadowOpacity * (1 - look().colorOpacity / 100));
            double angle = sh.shadowAngle * 0.01745329252;
            // The angle runs counterclockwise from the right: an offset of 4 moves the picture 4
            // right at 0 degrees and 4 up at 90. Subtracting the ascent turns the baseline y into
            // the picture's top, matching the baseline used inside the silhouette.
            g.DrawPicture(*cast, FTNumeric::toInt32(sh.shadowOffset * std::cos(angle) + x),
                          FTNumeric::toInt32((y - g.TextAscent()) - sh.shadowOffset * std::sin(angle)));
        }
    }

    // The text goes over the mark and the shadow, and the lines below go over the text.
    g.SetForeColor(color);
    g.DrawString(text, x, y);
    drawUnderline(g, width, x, y, printing, scale);
    drawStrikethrough(g, width, x, y, printing, scale);
    drawHyperLink(g, width, x, y, printing, scale);
}

void FTStyleRun::drawMispelledIndicator(Graphics& g, const Span& span, int x, int y, bool printing)
{
    if (!misspelled || printing || span.length() <= 0 || !parentControl)
        return;
    // Measured at the display scale, as paintForeground does on screen, so the mark is as wide as
    // the text.
    int w = FTNumeric::toInt32(FTNumeric::round(getWidth(span, parentControl->getDisplayScale())));
    parentControl->drawMisspelledIndicator(g, x, y + 1, x + w, y + 1);
}
