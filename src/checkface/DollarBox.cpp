#include "checkface/DollarBox.h"

#include "checkface/CheckFace.h"
#include "checkface/CheckPrintContext.h"
#include "framework/gfx/Graphics.h"

namespace {

// The box glyphs of the MICR font: left end, middles, right end.
QString DollarBoxGlyphs(int middles)
{
    return QString(QChar(0xEF)) + QString(middles, QChar(0xF0)) + QString(QChar(0xF1));
}

} // namespace

void DollarBox::PrintOn(CheckPrintContext& c)
{
    if (Invisible)
        return;
    const bool personal = c.face.IsPersonal();
    Graphics& g = c.g;
    const double left = Left() * c.LS;
    const double top = Top() * c.LS;
    g.SetTextFont(QStringLiteral("System"));
    g.SetTextSize(18 * c.LS);
    if (personal)
        g.DrawString(QStringLiteral("Pay"), CheckPrintContext::Int(left + c.OriginX),
                     CheckPrintContext::Int(top + 32 * c.LS + c.OriginY));
    const int w = CheckPrintContext::Int(g.StringWidth(QStringLiteral("Pay ")));
    g.SetTextFont(QStringLiteral("zZxkcq"));
    g.SetTextSize(55 * c.LS);
    g.SetForeColor(Color::FromInteger(0x505050));
    const double s = g.TextSize();
    g.DrawString(DollarBoxGlyphs(personal ? 5 : 6), CheckPrintContext::Int(left + w + c.OriginX),
                 CheckPrintContext::Int(top + s * 0.9 + c.OriginY));
    g.SetForeColor(Color::FromInteger(0x000000));
    g.SetTextSize(s / 2);
    g.SetTextFont(QStringLiteral("System"));
    const double half = g.TextSize();
    g.DrawString(QStringLiteral("$"), CheckPrintContext::Int(left + w + 10 * c.LS + c.OriginX),
                 CheckPrintContext::Int(top + half * 1.35 + c.OriginY));
}
