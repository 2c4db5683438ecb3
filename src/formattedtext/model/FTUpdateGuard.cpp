/*
 * Takes over the host's update inhibition, and its pointer if asked, and hands them back once; a
 * null host is accepted.
 */
#include "formattedtext/model/FTUpdateGuard.h"

#include "formattedtext/model/FTHost.h"
#include "framework/gfx/CursorShapes.h"

FTUpdateGuard::FTUpdateGuard(FTHost* host, bool showWait) : control(host)
{
    if (!control)
        return;
    if (showWait) {
        previousCursor = control->getMouseCursor();
        restoreCursor = true;
        control->setMouseCursor(Cursors::Wait);
    }
    // The answer is kept as the earlier state, so the end of an inner guard leaves updates
    // inhibited for the outer one.
    previousInhibit = control->setInhibitUpdates(true);
}

FTUpdateGuard::~FTUpdateGuard()
{
    release();
}

void FTUpdateGuard::release()
{
    if (!control)
        return;
    control->setInhibitUpdates(previousInhibit);
    if (restoreCursor)
        control->setMouseCursor(previousCursor);
    control = nullptr;
}
