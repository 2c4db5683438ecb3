#pragma once
// The deferred redraw of a formatted-text control: while it runs (the
// control has the focus) it turns the pending redraw and scroll to the
// caret into one recomposition, one redraw and one scroll. An edit a tick
// (55 ms) or more after the last edit's redraw is redrawn on the next turn
// of the event loop; one sooner when that tick ends, and whatever is asked
// meanwhile comes with it: a burst of keystrokes costs one redraw a tick,
// and no keystroke waits for a tick that has nothing to wait for. Other
// redraws (the caret's blink) come on the next turn, or with the edit's.
#include "framework/core/Timer.h"

#include <cstdint>

class FormattedText;

class FTUpdateTimer : public Timer
{
public:
    static constexpr int Tick = 55;

    explicit FTUpdateTimer(FormattedText* control);
    ~FTUpdateTimer() override;
    void start();
    void stop();
    // The control wants its deferred redraw, after an edit or not.
    void request(bool afterEdit);

protected:
    void Action() override;

private:
    FormattedText* parentControl;
    bool running = false;
    bool editPending = false;
    // When the last deferred redraw of an edit began, in microseconds (Ticks.h).
    double lastEditRedraw = -1e18;
};
