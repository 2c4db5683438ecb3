/*
 * Turns recorded geometry into new sizes and places and writes them through the control's setters.
 * The Rescale functions fetch the record of the control under way from the context and leave the
 * control untouched when there is none. ApplyPlace is the shared last step for everything but
 * lines.
 */
#include "rescale/GeometrySteps.h"

#include "framework/ui/Control.h"
#include "framework/ui/Shapes.h"
#include "framework/ui/SmallControls.h"

namespace Springlay {

int32_t CommonWidth(const RescaleContext& ctx, const orgLTWH& record)
{
    // With a design of 400 x 300 and a window of 800 x 450, a recorded width of 100 becomes 200 by
    // the width ratio but 150 under keepRatio, as the shorter sides give 450 / 300 = 1.5.
    return ctx.keepRatio ? ctx.ScaledShorter(record.Width) : ctx.ScaledWidth(record.Width);
}

int32_t CommonHeight(const RescaleContext& ctx, const orgLTWH& record)
{
    return ctx.keepRatio ? ctx.ScaledShorter(record.Height) : ctx.ScaledHeight(record.Height);
}

void ApplyPlace(const RescaleContext& ctx, RectControl& control, const orgLTWH& record)
{
    control.SetLeft(ctx.ScaledWidth(record.Left));
    control.SetTop(ctx.ScaledHeight(record.Top));
}

void ApplyCommonRule(const RescaleContext& ctx, RectControl& control, const orgLTWH& record)
{
    control.SetWidth(CommonWidth(ctx, record));
    control.SetHeight(CommonHeight(ctx, record));
    ApplyPlace(ctx, control, record);
}

void RescaleLine(const RescaleContext& ctx, Line& line)
{
    const std::optional<orgLTWH> record = ctx.Record();
    if (!record)
        return;
    // For a line, the record's Width and Height are read as end-point coordinates, not as extents.
    line.SetX2(ctx.ScaledWidth(record->Width));
    line.SetY2(ctx.ScaledHeight(record->Height));
    line.SetX1(ctx.ScaledWidth(record->Left));
    line.SetY1(ctx.ScaledHeight(record->Top));
}

void RescaleSeparator(const RescaleContext& ctx, Separator& separator)
{
    const std::optional<orgLTWH> record = ctx.Record();
    if (!record)
        return;
    separator.SetWidth(CommonWidth(ctx, *record));
    ApplyPlace(ctx, separator, *record);
}

void RescaleProgressWheel(const RescaleContext& ctx, ProgressWheel& wheel)
{
    const std::optional<orgLTWH> record = ctx.Record();
    if (!record)
        return;
    // The width test alone decides for both sides; at or below the design width neither is
    // written.
    if (ctx.design.Width < ctx.win.Width()) {
        wheel.SetWidth(ctx.ScaledWidth(record->Width));
        wheel.SetHeight(ctx.ScaledHeight(record->Height));
    }
    ApplyPlace(ctx, wheel, *record);
}

void RescalePlaceOnly(const RescaleContext& ctx, RectControl& control)
{
    if (const std::optional<orgLTWH> record = ctx.Record())
        ApplyPlace(ctx, control, *record);
}

} // namespace Springlay
