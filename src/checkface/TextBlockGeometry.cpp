/*
 * Pure coordinate comparisons that keep no state; TextBox uses Intersects to choose the face
 * elements its open editor hides.
 */
#include "checkface/TextBlockGeometry.h"

namespace TextBlockGeometry {

bool OverPicture(QPoint p, int left, int top, int width, int height)
{
    return left < p.x() && p.x() <= left + width && top < p.y() && p.y() <= top + height;
}

// With left 100 and width 50, any x from 80 to 170 lies inside, but the vertical range gets no
// such slack.
bool OutsideBand(QPoint p, int left, int top, int width, int height)
{
    return p.x() < left - 20 || p.x() > left + width + 20 || p.y() < top || p.y() > top + height;
}

bool Intersects(const QRect& zone, const QRect& control)
{
    // Right and bottom edges are left + width and top + height.
    const int ZL = zone.x(), ZR = zone.x() + zone.width(), ZT = zone.y(), ZB = zone.y() + zone.height();
    const int CL = control.x(), CR = control.x() + control.width();
    const int CT = control.y(), CB = control.y() + control.height();
    auto between = [](int low, int v, int high) { return low < v && v < high; };
    // Every comparison is strict, so rectangles that merely touch do not overlap: a zone ending at
    // x 100 and a control starting there give false.
    return (between(ZL, CL, ZR) && between(ZT, CT, ZB))
        || (between(ZL, CL, ZR) && between(ZT, CB, ZB))
        || (between(ZL, CR, ZR) && between(ZT, CT, ZB))
        || (between(ZL, CR, ZR) && between(ZT, CB, ZB))
        || (CL < ZL && ZR < CR && between(ZT, CT, ZB))
        || (CT < ZT && ZB < CB && ZL < CL && CR < ZR)
        || (between(CL, ZL, CR) && between(CT, ZT, CB));
}

} // namespace TextBlockGeometry
