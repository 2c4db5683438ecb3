/*
 * Each request arms a single shot whose delay is measured from the last edit's redraw; Action then
 * draws, and arms itself again while the control's updateFlag stays set. Requests count only
 * between start and stop.
 */
#include "formattedtext/control/FTUpdateTimer.h"

#include "formattedtext/control/FormattedText.h"
#include "framework/core/Ticks.h"

#include <algorithm>
#include <cmath>

FTUpdateTimer::FTUpdateTimer(FormattedText* control) : parentControl(control)
{
    SetPeriod(Tick);
}

FTUpdateTimer::~FTUpdateTimer()
{
    parentControl = nullptr;
}

void FTUpdateTimer::start()
{
    running = true;
    parentControl->update(parentControl->mayRecompose(), true);
}

void FTUpdateTimer::stop()
{
    running = false;
    editPending = false;
    SetMode(ModeOff);
    parentControl->update(parentControl->mayRecompose(), true);
}

void FTUpdateTimer::request(bool afterEdit)
{
    if (!running)
        return;
    editPending = editPending || afterEdit;
    // A redraw already due takes this one too.
    if (Mode() != ModeOff)
        return;
    const double since = (Microseconds() - lastEditRedraw) / 1000;
    // An edit 20 ms after the last edit's redraw waits 55 - 20 = 35 ms. The initial -1e18 makes
    // the first difference hugely negative, and the clamp turns it into 0 before the cast to int.
    SetPeriod(afterEdit ? int(std::clamp(std::ceil(Tick - since), 0.0, double(Tick))) : 0);
    SetMode(ModeSingle);
}

void FTUpdateTimer::Action()
{
    if (!parentControl)
        return;
    if (editPending)
        lastEditRedraw = Microseconds();
    editPending = false;
    parentControl->updateDraw();
    // Held back while the control inhibits its updates: tried again a tick on.
    if (parentControl->updateFlag) {
        SetPeriod(Tick);
        SetMode(ModeSingle);
    }
}
