/*
 * Draws the graphic elements of the check face into the print job, turning face positions and
 * sizes into printer dots through the CheckPrintContext. A signature picture takes its size from
 * FittedSize and its pixels from PrintSource, while the dollar box is built from font glyphs and
 * the lines are drawn directly. Changed copies of pictures stay in one shared map until
 * ForgetPrintSources empties it; without that call between jobs, a picture altered in place would
 * go on printing from its old copy.
 */
#include "print/PrintedPictures.h"

#include "app/ModuleGlobals.h"
#include "checkface/DottedLine.h"
#include "checkface/ElementHelpers.h"
#include "checkface/MovingLine.h"
#include "checkface/PicBox.h"
#include "framework/ui/Window.h"
#include "framework/core/TextFunctions.h"
#include "framework/gfx/Graphics.h"
#include "framework/gfx/Picture.h"
#include "print/CheckPrintContext.h"

#include <algorithm>
#include <map>
#include <utility>

namespace PrintedPictures {

namespace {

// The copies made for the current print job, by source and kind. The
// source is held too, so that its address names it until the copies go.
struct Copy
{
    std::shared_ptr<Picture> source;
    std::shared_ptr<Picture> copy;
};
std::map<std::pair<const Picture*, int>, Copy>& Copies()
{
    static std::map<std::pair<const Picture*, int>, Copy> copies;
    return copies;
}

// The box glyphs of the MICR font: left end, middles, right end.
QString DollarBoxGlyphs(int middles)
{
    return QString(QChar(0xEF)) + QString(middles, QChar(0xF0)) + QString(QChar(0xF1));
}

} // namespace

// The smaller ratio is taken so that both sides fit: 200 by 100 into 100 by 80 gives min(0.8, 0.5)
// = 0.5, thus 100 by 50. An empty picture gives QSize(), whose sides are -1, and PrintSignatureBox
// then draws nothing.
QSize FittedSize(const Picture& p, int width, int height)
{
    if (p.Width() <= 0 || p.Height() <= 0)
        return QSize();
    const double ratio = std::min(double(height) / p.Height(), double(width) / p.Width());
    return QSize(CheckPrintContext::Int(ratio * p.Width()), CheckPrintContext::Int(ratio * p.Height()));
}

std::shared_ptr<Picture> PrintSource(const std::shared_ptr<Picture>& p, bool lighter)
{
    const bool whiteTransparent = ElementHelpers::MakePicturesWhiteTransparent();
    if (!lighter && !whiteTransparent)
        return p;
    // Kind 1 is lighter, 2 is white made transparent, 3 is both asked for. Each has its own entry,
    // so a changed preference does not pick up a copy made under the other setting. From here on p
    // must not be null.
    const int kind = (lighter ? 1 : 0) + (whiteTransparent ? 2 : 0);
    Copy& entry = Copies()[{p.get(), kind}];
    if (!entry.copy) {
        entry.source = p;
        if (lighter) {
            entry.copy = ModuleGlobals::LighterPicture(*p);
        } else {
            // Transparency is set on a fresh picture, so p, which its other holders share, stays
            // as it is.
            entry.copy = std::make_shared<Picture>(p->Width(), p->Height(), 32);
            entry.copy->Graphics().DrawPicture(*p, 0, 0);
            entry.copy->SetTransparent(1);
        }
    }
    return entry.copy;
}

void ForgetPrintSources()
{
    Copies().clear();
}

void PrintSignatureBox(CheckPrintContext& c, PicBox& box)
{
    if (box.Invisible || !box.Image)
        return;
    const QSize fitted = FittedSize(*box.Image, c.Length(box.Width()), c.Length(box.Height()));
    // Less than a dot has nothing to show.
    if (fitted.width() < 1 || fitted.height() < 1)
        return;
    const std::shared_ptr<Picture> source = PrintSource(box.Image);
    c.g.DrawPicture(*source, c.X(box.Left()), c.Y(box.Top()), fitted.width(), fitted.height(), 0, 0,
                    source->Width(), source->Height());
}

void PrintDollarBox(CheckPrintContext& c, PicBox& box)
{
    if (box.Invisible)
        return;
    // The figure the face shows: the standard face's "Pay" is a caption of
    // its own (which prints as a caption) and its box is one piece longer.
    const bool personal = TextEquals(c.check.typeName(), QStringLiteral("CCPersCheck"));
    Graphics& g = c.g;
    const double left = box.Left() * c.LS;
    const double top = box.Top() * c.LS;
    g.SetTextFont(QStringLiteral("System"));
    g.SetTextSize(18 * c.LS);
    if (personal)
        g.DrawString(QStringLiteral("Pay"), CheckPrintContext::Int(left + c.OriginX),
                     CheckPrintContext::Int(top + 32 * c.LS + c.OriginY));
    // Measured in the System font at the size "Pay" has, before the font changes. The standard
    // face keeps this room too, though its "Pay" is not drawn here.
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

void PrintCuttingLine(CheckPrintContext& c, DottedLine& line)
{
    const bool wanted = ModuleGlobals::TestPrintFlag
                        || (ModuleGlobals::Prefs
                            && TextEquals(ModuleGlobals::Prefs->Lookup(QStringLiteral("PrintCutLine"), QString()),
                                          QStringLiteral("True")));
    if (!wanted)
        return;
    // A dash and an equal gap make one step: a DotLength of 3 at a layout scale of 1.5 gives a
    // dash of 4.5 dots and a step of 9.
    const double step = 2.0 * line.DotLength * c.LS;
    const double dash = line.DotLength * c.LS;
    // A dash of less than a dot would never end the walk.
    if (step < 1)
        return;
    if (line.Height() < line.Width()) {
        const int y = c.Y(line.Top());
        const double end = (line.Left() + line.Width()) * c.LS + c.OriginX;
        // The walk starts at the page origin, not at the line's left edge, which counts only
        // toward where it ends.
        for (int x = c.OriginX; x <= end; x = CheckPrintContext::Int(x + step))
            c.g.DrawLine(x, y, CheckPrintContext::Int(x + dash), y);
    } else {
        const int x = c.X(line.Left());
        const double end = (line.Top() + line.Height()) * c.LS + c.OriginY;
        for (int y = c.OriginY; y <= end; y = CheckPrintContext::Int(y + step))
            c.g.DrawLine(x, y, x, CheckPrintContext::Int(y + dash));
    }
}

void PrintSignatureLine(CheckPrintContext& c, MovingLine& line)
{
    if (!line.Visible() || line.Invisible)
        return;
    // Both ends share one y, so the line prints level.
    const int y = c.Y(line.Top());
    c.g.DrawLine(c.X(line.Left()), y, c.X(line.Left() + line.Width()), y);
}

} // namespace PrintedPictures
