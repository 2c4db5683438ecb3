#include "rescale/PictureSteps.h"

#include "rescale/GeometrySteps.h"

#include "framework/core/RuntimeException.h"
#include "framework/core/TextFunctions.h"
#include "framework/gfx/Graphics.h"
#include "framework/gfx/Picture.h"
#include "framework/ui/HTMLViewer.h"

#include <algorithm>

namespace Springlay {

std::shared_ptr<Picture> ScaledCopy(const Picture& recorded, int32_t width, int32_t height)
{
    if (width < 1 || height < 1)
        return nullptr;
    try {
        auto copy = std::make_shared<Picture>(width, height);
        copy->Graphics().DrawPicture(recorded, 0, 0, copy->Width(), copy->Height(),
                                     0, 0, recorded.Width(), recorded.Height());
        return copy;
    } catch (const OutOfBoundsException&) {
        // A picture the framework refuses to make leaves the control as it is.
        return nullptr;
    }
}

std::shared_ptr<Picture> ScaledRecordedPicture(const RescaleContext& ctx)
{
    const GeometryRecords::PictureRef recorded = ctx.RecordedPicture();
    if (!recorded || ctx.noContentResize || !ctx.PicturesFollow())
        return nullptr;
    // Evenly, by the shorter-side factor, but never more than the control
    // grew across or down: a picture that fitted its control at the design
    // size still fits it (a window made taller than wide gave the register's
    // print button a picture wider than its canvas, cut in half).
    const float factor = float(std::min({double(ctx.shorterSide), ctx.WidthFactor(), ctx.HeightFactor()}));
    return ScaledCopy(*recorded, ScaledByFactor(recorded->Width(), factor),
                      ScaledByFactor(recorded->Height(), factor));
}

void RescaleHTMLViewer(const RescaleContext& ctx, HTMLViewer& viewer)
{
    const std::optional<orgLTWH> record = ctx.Record();
    if (!record)
        return;
    ApplyCommonRule(ctx, viewer, *record);
    if (ctx.noContentResize)
        return;
    viewer.ExecuteJavaScript(ZoomScript(ZoomPercentage(ctx.win.Width(), ctx.win.Height(),
                                                       ctx.design.Width, ctx.design.Height)));
}

void RescaleWindowBackdrop(const RescaleContext& ctx, bool stretch, bool noContentResize)
{
    const GeometryRecords::PictureRef recorded =
        ctx.records.PictureAt(QString::number(ctx.win.Handle()) + BackdropSuffix);
    if (!recorded || noContentResize)
        return;
    std::shared_ptr<Picture> backdrop;
    if (stretch) {
        if (ctx.win.Width() > 1)
            backdrop = ScaledCopy(*recorded, ctx.win.Width(), ctx.win.Height());
    } else {
        const double ratio = BackdropRatio(ctx.win.Width(), ctx.win.Height(),
                                           ctx.design.Width, ctx.design.Height);
        backdrop = ScaledCopy(*recorded, ToInt32(recorded->Width() * ratio),
                              ToInt32(recorded->Height() * ratio));
    }
    if (backdrop)
        ctx.win.SetBackdrop(backdrop);
}

} // namespace Springlay
