/*
 * Blinks the control's caret, with state holding the phase the next tick will show.
 */
#include "formattedtext/control/FTInsertionPointTimer.h"

#include "formattedtext/control/FormattedText.h"

FTInsertionPointTimer::FTInsertionPointTimer(FormattedText* control) : parentControl(control)
{
    SetPeriod(333);
}

void FTInsertionPointTimer::start()
{
    SetMode(ModeMultiple);
    parentControl->blinkCaret(true);
    // The first tick shows the caret again, so it stays visible about 666 ms.
    state = true;
}

void FTInsertionPointTimer::stop()
{
    SetMode(ModeOff);
    parentControl->blinkCaret(false);
    state = false;
}

void FTInsertionPointTimer::Action()
{
    parentControl->blinkCaret(state);
    state = !state;
}
