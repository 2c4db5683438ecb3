#include "rescale/ControlDispatch.h"

#include "rescale/ButtonSteps.h"
#include "rescale/GeometrySteps.h"
#include "rescale/PictureSteps.h"
#include "rescale/TextSteps.h"

#include "framework/ui/Canvas.h"
#include "framework/ui/Label.h"
#include "framework/ui/PushButton.h"
#include "framework/ui/TextField.h"

namespace Springlay {

namespace {

// Runs the step when the control is a Kind; tells whether it was.
template <class Kind, class Step>
bool Take(::Control& control, Step step)
{
    Kind* typed = dynamic_cast<Kind*>(&control);
    if (!typed)
        return false;
    step(*typed);
    return true;
}

void CommonRule(const RescaleContext& ctx, RectControl& control)
{
    if (const std::optional<orgLTWH> record = ctx.Record())
        ApplyCommonRule(ctx, control, *record);
}

void RescaleCanvas(const RescaleContext& ctx, Canvas& canvas)
{
    CommonRule(ctx, canvas);
    if (std::shared_ptr<Picture> picture = ScaledRecordedPicture(ctx))
        canvas.SetBackdrop(std::move(picture));
}

} // namespace

void RescaleControl(const RescaleContext& ctx, ::Control& control)
{
    const auto common = [&](RectControl& c) { CommonRule(ctx, c); };
    const auto captioned = [&](RectControl& c) { RescaleCaptioned(ctx, c, NoTextCap); };
    (void)(Take<PushButton>(control, [&](PushButton& c) { RescalePushButton(ctx, c); })
           || Take<Canvas>(control, [&](Canvas& c) { RescaleCanvas(ctx, c); })
           || Take<Label>(control, captioned)
           || Take<TextField>(control, captioned)
           || Take<RectControl>(control, common));
}

} // namespace Springlay
