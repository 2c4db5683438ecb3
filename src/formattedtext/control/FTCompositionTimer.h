#pragma once
// Composes the rest of a letter read or opened after its first pages are
// shown: a stretch of paragraphs on each idle turn of the event loop (a
// period of 0 fires once the window system's events are handled, the first
// paint with them), until none waits. Input that meets the letter before
// then composes what is left at once (FormattedText::finishComposition).
#include "framework/core/Timer.h"

class FormattedText;

class FTCompositionTimer : public Timer
{
public:
    explicit FTCompositionTimer(FormattedText* control);
    void start() { SetMode(ModeMultiple); }
    void stop() { SetMode(ModeOff); }

protected:
    void Action() override;

private:
    FormattedText* parentControl;
};
