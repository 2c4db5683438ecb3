/*
 * Calls composeWaiting on each tick and stops the timer once that returns false.
 */
#include "formattedtext/control/FTCompositionTimer.h"

#include "formattedtext/control/FormattedText.h"

FTCompositionTimer::FTCompositionTimer(FormattedText* control) : parentControl(control)
{
    SetPeriod(0);
}

void FTCompositionTimer::Action()
{
    if (!parentControl->composeWaiting())
        stop();
}
