#pragma once
// The caret's blink: while the control has the focus the caret's phase
// flips every 333 ms; a caret shown when the timer starts stays visible for
// two periods first.
#include "framework/core/Timer.h"

class FormattedText;

class FTInsertionPointTimer : public Timer
{
public:
    explicit FTInsertionPointTimer(FormattedText* control);
    void start();
    void stop();

protected:
    void Action() override;

private:
    FormattedText* parentControl;
    bool state = false;
};
