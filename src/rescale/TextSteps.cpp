#include "rescale/TextSteps.h"

#include "rescale/GeometrySteps.h"

#include "framework/ui/Control.h"
#include "framework/ui/Listbox.h"

#include <algorithm>

namespace Springlay {

void WriteScaledTextSize(const RescaleContext& ctx, RectControl& control,
                         const orgLTWH& record, double cap)
{
    if (ctx.noContentResize)
        return;
    double size = ctx.ScaledText(record.TextSize);
    if (cap > 0)
        size = std::min(size, cap);
    control.SetTextSize(double(float(size)));
}

void RescaleCaptioned(const RescaleContext& ctx, RectControl& control, double cap)
{
    const std::optional<orgLTWH> record = ctx.Record();
    if (!record)
        return;
    ApplyCommonRule(ctx, control, *record);
    WriteScaledTextSize(ctx, control, *record, cap);
}

void RescaleListbox(const RescaleContext& ctx, Listbox& list)
{
    const std::optional<orgLTWH> record = ctx.Record();
    if (!record)
        return;
    ApplyCommonRule(ctx, list, *record);
    // The columns follow the list's width: its text grows no faster than
    // the width does, or a text that filled its column at the design size
    // is cut once the window is made taller than wide. Its rows follow the
    // text, so the height sets no limit.
    const double widthCap = double(EffectiveTextSize(record->TextSize)) * ctx.WidthFactor();
    WriteScaledTextSize(ctx, list, *record, widthCap);
    list.SetDefaultRowHeight(ListRowHeight(std::min(ctx.ScaledText(record->TextSize), widthCap)));
}

} // namespace Springlay
