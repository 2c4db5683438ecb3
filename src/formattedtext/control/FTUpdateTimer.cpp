#include "formattedtext/control/FTUpdateTimer.h"

#include "formattedtext/control/FormattedText.h"

FTUpdateTimer::FTUpdateTimer(FormattedText* control) : parentControl(control)
{
    SetPeriod(55);
}

FTUpdateTimer::~FTUpdateTimer()
{
    parentControl = nullptr;
}

void FTUpdateTimer::start()
{
    SetMode(ModeMultiple);
    parentControl->update(true, true);
}

void FTUpdateTimer::stop()
{
    SetMode(ModeOff);
    parentControl->update(true, true);
}

void FTUpdateTimer::Action()
{
    if (parentControl)
        parentControl->updateDraw();
}
