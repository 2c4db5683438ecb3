#include "rescale/ButtonSteps.h"

#include "rescale/GeometrySteps.h"
#include "rescale/TextSteps.h"

#include "framework/ui/PushButton.h"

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

} // namespace Springlay
