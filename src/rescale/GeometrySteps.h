#pragma once
// The proportional geometry of a control: its size by the width and height
// ratios (or by the shorter-side factor under keepRatio), its place always
// by the two ratios. Sizes are written before places.
#include "rescale/RescaleContext.h"

class Line;
class ProgressWheel;
class RectControl;
class Separator;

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

// A separator's width follows (either variant), its height never.
void RescaleSeparator(const RescaleContext& ctx, Separator& separator);

// A progress wheel grows with a window wider than designed and keeps the
// size it last had otherwise; its place always follows.
void RescaleProgressWheel(const RescaleContext& ctx, ProgressWheel& wheel);

// The arrow controls only move.
void RescalePlaceOnly(const RescaleContext& ctx, RectControl& control);

} // namespace Springlay
