#include "checkface/DottedLine.h"

#include "framework/gfx/Graphics.h"

#include <algorithm>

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
