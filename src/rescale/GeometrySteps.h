#pragma once
// The proportional geometry of a control: its size by the width and height
// ratios (or by the shorter-side factor under keepRatio), its place always
// by the two ratios. Sizes are written before places.
#include "rescale/RescaleContext.h"

class Line;
class RectControl;

namespace Springlay {

// Width, Height, Left, Top from the record.
void ApplyCommonRule(const RescaleContext& ctx, RectControl& control, const orgLTWH& record);
// Left and Top only.
void ApplyPlace(const RescaleContext& ctx, RectControl& control, const orgLTWH& record);
// The width of the common rule alone (either variant).
int32_t CommonWidth(const RescaleContext& ctx, const orgLTWH& record);
int32_t CommonHeight(const RescaleContext& ctx, const orgLTWH& record);

// A line's end point follows the two ratios, whatever keepRatio, and then
// its start point, which is what a line's Left and Top name.
void RescaleLine(const RescaleContext& ctx, Line& line);

} // namespace Springlay
