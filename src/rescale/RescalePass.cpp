/*
 * Walks the window's controls once, settles the flags and record key for each in a shared context,
 * and hands the recorded ones to RescaleControl. The backdrop follows after the loop, and the size
 * reached is stored last for the next pass. The lists and previousSize are held by reference, so
 * they must outlive the call to Run.
 */
#include "rescale/RescalePass.h"

#include "rescale/ControlDispatch.h"
#include "rescale/NameLists.h"
#include "rescale/PictureSteps.h"
#include "rescale/RescaleContext.h"

#include "framework/ui/Control.h"
#include "framework/ui/Window.h"

namespace Springlay {

RescalePass::RescalePass(::Window& win, const GeometryRecords* records, CoreSize design,
                         const NameLists& lists, bool stretchWindowBackdrop,
                         const ::Window* holdingWindow, CoreSize& previousSize)
    : win(win), records(records), design(design), lists(lists),
      stretchWindowBackdrop(stretchWindowBackdrop), holdingWindow(holdingWindow),
      previousSize(previousSize)
{
}

void RescalePass::Run(bool noContentResize, bool keepRatio)
{
    // A side still at 0 takes the current one, so a first pass sees no change between the previous
    // sum and the window's. This happens even when the pass then returns early.
    if (previousSize.Width == 0)
        previousSize.Width = win.Width();
    if (previousSize.Height == 0)
        previousSize.Height = win.Height();
    // Nothing recorded yet, or a design size no ratio can be formed from.
    if (!records || design.Width <= 0 || design.Height <= 0)
        return;

    RescaleContext ctx(win, *records, design);
    ctx.shorterSide = ShorterSideFactor(win.Width(), win.Height(), design.Width, design.Height);
    // Taken by value before the loop, since previousSize is overwritten at the end.
    ctx.previousSum = int32_t(int64_t(previousSize.Width) + previousSize.Height);
    ctx.holdingWindow = holdingWindow;

    for (int i = 0; i < win.ControlCount(); ++i) {
        ::Control* control = win.Control(i);
        // The argument switches the behaviour on for all controls; a list can add single controls
        // but not exempt one.
        ctx.keepRatio = keepRatio || ListNamesControl(lists.KeepRatios, control->Name());
        ctx.noContentResize =
            noContentResize || ListNamesControl(lists.NoContentResizes, control->Name());
        if (IgnoreNamesControl(lists.Ignore, control->Name()))
            continue;
        ctx.key = RecordKey(control->Name(), control->Index());
        if (!records->HasKey(ctx.key))
            continue; // made after the window was recorded
        RescaleControl(ctx, *control);
    }

    // A list match concerns its own control only, not the window.
    RescaleWindowBackdrop(ctx, stretchWindowBackdrop, noContentResize);

    // An early return or an exception skips this, so the next pass still measures from the last
    // completed one.
    previousSize = {win.Width(), win.Height()};
}

} // namespace Springlay
