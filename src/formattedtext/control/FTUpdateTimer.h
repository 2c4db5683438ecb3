#pragma once
// The deferred redraw of a formatted-text control: while it runs (the
// control has the focus) each 55 ms tick turns the pending redraw and
// scroll to the caret into one recomposition, one redraw and one scroll.
#include "framework/core/Timer.h"

class FormattedText;

class FTUpdateTimer : public Timer
{
public:
    explicit FTUpdateTimer(FormattedText* control);
    ~FTUpdateTimer() override;
    void start();
    void stop();

protected:
    void Action() override;

private:
    FormattedText* parentControl;
};
