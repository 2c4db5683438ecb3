// How a tab paints itself: its selection or background as one unit, its
// decoration lines, and a dot when invisible characters are shown.
#include "formattedtext/model/FTTab.h"

#include "formattedtext/model/FTHost.h"
#include "formattedtext/model/FTNumeric.h"
#include "framework/gfx/Graphics.h"

void FTTab::PaintBackground(Graphics& g, int x, int, int left, int right, double top, double lineHeight,
                            bool printing, double scale)
{
    // The width depends on where the tab starts, so it is measured from x relative to left;
    // PaintForeground uses the same expression, which keeps fill and lines equally wide.
    int w = FTNumeric::toInt32(getWidth(getObjectScale(printing, scale), x - left - 1));
    // On screen the selection colour takes the place of the background colour; in print a selected
    // tab shows only its background.
    if (!printing && isSelected()) {
        g.SetForeColor(getObjectColor());
        saveSelectDimensions(x, FTNumeric::toInt32(top), w, FTNumeric::toInt32(lineHeight));
    } else if (useBackgroundColor()) {
        g.SetForeColor(getBackgroundColor());
    } else {
        return;
    }
    // Only the fill is cut at the right edge, as the selection was saved with the full width: x
    // 90, width 30 and right 100 fill 10.
    if (right < x + w)
        w = right - x;
    g.FillRect(x, FTNumeric::toInt32(top), w, FTNumeric::toInt32(lineHeight));
}

void FTTab::PaintForeground(Graphics& g, int x, int y, int left, int, double, double, bool printing, double scale)
{
    double s = getObjectScale(printing, scale);
    int w = FTNumeric::toInt32(getWidth(s, x - left - 1));
    drawUnderline(g, w, x, y, printing, s);
    drawMark(g, w, x, y, printing, s);
    drawStrikethrough(g, w, x, y, printing, s);
    // The lines above are printed too, but the dot is for the screen only.
    if (parentControl && parentControl->ShowInvisibles && !printing) {
        g.SetForeColor(parentControl->InvisiblesColor);
        g.SetTextFont(QStringLiteral("Arial"));
        g.SetTextSize(s * 24);
        g.SetUnderline(false);
        g.SetBold(false);
        g.SetItalic(false);
        g.DrawString(QStringLiteral("."), x, y);
    }
}
