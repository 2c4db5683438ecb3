/*
 * Draws the same cutting line in two ways. On the screen the dashes come from DashStarts in canvas
 * pixels; on the page PrintOn walks in printer dots from the check's origin, and only when the
 * line is wanted. In both, a canvas that is not wider than tall counts as vertical.
 */
#include "checkface/DottedLine.h"

#include "app/ModuleGlobals.h"
#include "checkface/CheckPrintContext.h"
#include "framework/core/TextFunctions.h"
#include "framework/gfx/Graphics.h"

#include <algorithm>

// The end is included, so a dash may start right at it: length 8 with dotLength 2 gives 0, 4 and
// 8. A dotLength below 1 steps as 1, since a step of 0 would never end the loop.
std::vector<int> DottedLine::DashStarts(int length, int dotLength)
{
    std::vector<int> starts;
    const int step = 2 * std::max(dotLength, 1);
    for (int p = 0; p <= length; p += step)
        starts.push_back(p);
    return starts;
}

void DottedLine::Event_Paint(Graphics& g)
{
    const bool horizontal = Height() < Width();
    for (const int p : DashStarts(horizontal ? Width() : Height(), DotLength)) {
        if (horizontal)
            g.DrawLine(p, 0, p + DotLength, 0);
        else
            g.DrawLine(0, p, 0, p + DotLength);
    }
    Canvas::Event_Paint(g);
}

void DottedLine::PrintOn(CheckPrintContext& c)
{
    // The test print shows the line whatever the preference says; without preferences or with the
    // key missing, it is not wanted.
    const bool wanted = ModuleGlobals::TestPrintFlag
                        || (ModuleGlobals::Prefs
                            && TextEquals(ModuleGlobals::Prefs->Lookup(QStringLiteral("PrintCutLine"), QString()),
                                          QStringLiteral("True")));
    if (!wanted)
        return;
    // Dash plus gap: DotLength 1 at 4 dots per layout pixel gives a step of 8 and a dash of 4.
    const double step = 2.0 * DotLength * c.LS;
    const double dash = DotLength * c.LS;
    // A dash of less than a dot would never end the walk.
    if (step < 1)
        return;
    if (Height() < Width()) {
        const int y = c.Y(Top());
        const double end = (Left() + Width()) * c.LS + c.OriginX;
        for (int x = c.OriginX; x <= end; x = CheckPrintContext::Int(x + step))
            c.g.DrawLine(x, y, CheckPrintContext::Int(x + dash), y);
    } else {
        const int x = c.X(Left());
        const double end = (Top() + Height()) * c.LS + c.OriginY;
        for (int y = c.OriginY; y <= end; y = CheckPrintContext::Int(y + step))
            c.g.DrawLine(x, y, x, CheckPrintContext::Int(y + dash));
    }
}
