#include "rescale/ButtonSteps.h"

#include "rescale/GeometrySteps.h"
#include "rescale/PictureSteps.h"
#include "rescale/TextSteps.h"

#include "framework/gfx/Picture.h"
#include "framework/ui/BevelButton.h"
#include "framework/ui/PagePanel.h"
#include "framework/ui/PushButton.h"
#include "framework/ui/SegmentedControl.h"

namespace Springlay {

namespace {

bool HeightFollowsWindow(int buttonStyle)
{
    return buttonStyle == 1 || buttonStyle == 4 || buttonStyle == 6;
}

} // namespace

void RescalePushButton(const RescaleContext& ctx, PushButton& button)
{
    const std::optional<orgLTWH> record = ctx.Record();
    if (!record)
        return;
    const int32_t top = ctx.ScaledHeight(record->Top);
    button.SetTop(top);
    if (ctx.keepRatio) {
        button.SetWidth(ctx.ScaledShorter(record->Width));
        button.SetHeight(ctx.ScaledShorter(record->Height));
    } else {
        button.SetWidth(ctx.ScaledWidth(record->Width));
        if (button.Default() && button.ButtonStyle == 0) {
            const DefaultButtonHeight fixed = DefaultPushButtonHeight(ctx.ScaledHeight(record->Height));
            button.SetHeight(fixed.height);
            button.SetWidth(DefaultPushButtonWidth(record->Width, ctx.design.Width, ctx.win.Width()));
            button.SetTop(top - fixed.lift);
        } else if (HeightFollowsWindow(button.ButtonStyle)) {
            button.SetHeight(ctx.ScaledHeight(record->Height));
        }
    }
    button.SetLeft(ctx.ScaledWidth(record->Left));
    WriteScaledTextSize(ctx, button, *record, NoTextCap);
}

void RescaleBevelButton(const RescaleContext& ctx, BevelButton& button)
{
    const std::optional<orgLTWH> record = ctx.Record();
    if (!record)
        return;
    ApplyCommonRule(ctx, button, *record);
    WriteScaledTextSize(ctx, button, *record, NoTextCap);
    if (std::shared_ptr<Picture> icon = ScaledRecordedPicture(ctx))
        button.SetIcon(std::move(icon));
}

void RescaleSegmentedControl(const RescaleContext& ctx, SegmentedControl& control)
{
    const GeometryRecords::SegmentWidths widths = ctx.records.SegmentsAt(ctx.key + SegmentsSuffix);
    const std::optional<orgLTWH> record = ctx.Record();
    if (!record)
        return;
    const auto scaled = [&](int32_t value, bool vertical) {
        if (ctx.keepRatio)
            return ctx.ScaledShorter(value);
        return vertical ? ctx.ScaledHeight(value) : ctx.ScaledWidth(value);
    };
    control.SetWidth(scaled(record->Width, false));
    // Segments added after the recording keep their widths.
    std::vector<SegmentedControlItem>& items = control.Items();
    for (size_t j = 0; j < items.size() && j < widths.size(); ++j)
        items[j].Width = scaled(widths[j], false);
    control.SizeToFit();
    control.SetHeight(scaled(record->Height, true));
    control.SizeToFit();
    ApplyPlace(ctx, control, *record);
}

void RescaleTabPanel(const RescaleContext& ctx, TabPanel& panel)
{
    const std::optional<orgLTWH> record = ctx.Record();
    if (!record)
        return;
    ApplyCommonRule(ctx, panel, *record);
    if (ctx.noContentResize)
        return;
    panel.TextUnit = 1; // pixels: a point is a pixel on screen here anyway
    WriteScaledTextSize(ctx, panel, *record, TabPanelTextCap);
    panel.Refresh(true);
}

} // namespace Springlay
