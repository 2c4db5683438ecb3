#pragma once
// The geometric tests of a text block's in-place editing, in screen or
// face coordinates.
#include <QPoint>
#include <QRect>

namespace TextBlockGeometry {

// Whether a release at p lies over the picture whose screen left, top,
// width and height are given: left and top edges outside, right and bottom
// edges inside.
bool OverPicture(QPoint p, int left, int top, int width, int height);

// Whether a press at p lies outside the band that keeps the editor open:
// from 20 pixels left of the block to 20 pixels right of it, from its top
// down `height` pixels, edges inside.
bool OutsideBand(QPoint p, int left, int top, int width, int height);

// Whether a control's rectangle overlaps a block's editing zone by the
// block's seven cases: a corner of the control strictly inside the zone,
// the control reaching past both sides with its top inside, reaching past
// both ends between the sides, or covering the zone's top-left corner.
bool Intersects(const QRect& zone, const QRect& control);

} // namespace TextBlockGeometry
