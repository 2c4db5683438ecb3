/*
 * Draws the dollar box as text: glyphs of the box font, then a "$" inside them, with "Pay" in
 * front on the personal face. PrintOn hands DrawFigure the scaled position, the page's origin and
 * the layout scale, so the figure itself knows nothing of the page. The drop and menu handlers
 * replace those of a picture element.
 */
#include "checkface/DollarBox.h"

#include "app/Messages.h"
#include "checkface/CheckFace.h"
#include "checkface/CheckPrintContext.h"
#include "checkface/ElementColors.h"
#include "checkface/ElementMenu.h"
#include "checkface/PictureDrop.h"
#include "framework/gfx/Graphics.h"

namespace {

// The box glyphs of the MICR font: left end, middles, right end.
QString DollarBoxGlyphs(int middles)
{
    return QString(QChar(0xEF)) + QString(middles, QChar(0xF0)) + QString(QChar(0xF1));
}

} // namespace

void DollarBox::DrawFigure(Graphics& g, const Figure& f)
{
    // The origin is added before the fraction is dropped, as in CheckPrintContext::X and Y.
    const auto at = [](double v) { return CheckPrintContext::Int(v); };
    const Color ink = f.faded ? ElementColors::NoPrint() : ElementColors::Printing();
    g.SetTextFont(QStringLiteral("System"));
    g.SetTextSize(18 * f.scale);
    g.SetForeColor(ink);
    if (f.personal)
        g.DrawString(QStringLiteral("Pay"), at(f.left + f.originX), at(f.top + 32 * f.scale + f.originY));
    // Measured while the "Pay" font is still set, and also when "Pay" is not drawn, so that the
    // box keeps the same offset from f.left on both faces.
    const int w = at(g.StringWidth(QStringLiteral("Pay ")));
    g.SetTextFont(QStringLiteral("zZxkcq"));
    g.SetTextSize(55 * f.scale);
    g.SetForeColor(f.faded ? ElementColors::NoPrint() : Color::FromInteger(0x505050));
    // The size in use is read back and sets the baseline: a size of 55 at top 0 and origin 0 puts
    // it at 49 (49.5 cut).
    const double s = g.TextSize();
    g.DrawString(DollarBoxGlyphs(f.personal ? 5 : 6), at(f.left + w + f.originX), at(f.top + s * 0.9 + f.originY));
    g.SetForeColor(ink);
    g.SetTextSize(s / 2);
    g.SetTextFont(QStringLiteral("System"));
    const double half = g.TextSize();
    g.DrawString(QStringLiteral("$"), at(f.left + w + 10 * f.scale + f.originX), at(f.top + half * 1.35 + f.originY));
}

void DollarBox::PrintOn(CheckPrintContext& c)
{
    if (Invisible)
        return;
    // faded keeps its default of false, so the page gets the printing colours.
    DrawFigure(c.g, {.left = Left() * c.LS,
                     .top = Top() * c.LS,
                     .originX = c.OriginX,
                     .originY = c.OriginY,
                     .scale = c.LS,
                     .personal = c.face.IsPersonal()});
}

void DollarBox::Event_DropObject(DragItem& item, int action)
{
    if (PictureDrop::Carries(item))
        PictureDrop::SayAfterTheDrop(Messages::DollarBoxTakesNoPicture());
    Canvas::Event_DropObject(item, action); // NOLINT(bugprone-parent-virtual-call): a dollar box takes no picture, so it passes by the picture element's drop
}

bool DollarBox::Event_ConstructContextualMenu(MenuItem& base, int x, int y)
{
    (void)x;
    (void)y;
    ElementMenu::AppendPrintItems(base);
    return true;
}
