/*
 * Measures a font's ascent on a 1 by 1 picture of its own.
 */
#include "checkface/TextMetrics.h"

#include "framework/gfx/Graphics.h"
#include "framework/gfx/Picture.h"

#include <cmath>

namespace TextMetrics {

int Ascent(const QString& font, double size)
{
    Picture p(1, 1);
    Graphics& g = p.Graphics();
    g.SetTextFont(font);
    g.SetTextSize(size);
    // Rounded to nearest: 11.5 gives 12, 11.4 gives 11.
    return int(std::lround(g.TextAscent()));
}

} // namespace TextMetrics
