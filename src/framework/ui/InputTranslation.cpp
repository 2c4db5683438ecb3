/*
 * Turns Qt's wheel angles into whole notches and applies a host's size change to a control through
 * its locks.
 */
#include "framework/ui/InputTranslation.h"

#include "framework/ui/Control.h"

#include <QWheelEvent>

namespace InputTranslation {

namespace {

int Notches(int angle)
{
    if (angle == 0)
        return 0;
    // Division drops the remainder: 300 gives 2, while 40 gives 0 and is raised to 1 below.
    const int notches = angle / 120;
    // A high-resolution wheel sends fractions of a notch: still one step.
    return notches != 0 ? notches : (angle > 0 ? 1 : -1);
}

} // namespace

QPoint WheelDelta(const QWheelEvent& event)
{
    const QPoint angle = event.angleDelta();
    return QPoint(-Notches(angle.x()), -Notches(angle.y()));
}

void FollowLocks(RectControl& control, int dw, int dh)
{
    // Without LockRight the left edge and width stay put. With dw = 10, both locks widen the
    // control by 10, and LockRight alone moves it right by 10.
    if (dw != 0 && control.LockRight) {
        if (control.LockLeft)
            control.SetWidth(control.Width() + dw);
        else
            control.SetLeft(control.Left() + dw);
    }
    if (dh != 0 && control.LockBottom) {
        if (control.LockTop)
            control.SetHeight(control.Height() + dh);
        else
            control.SetTop(control.Top() + dh);
    }
}

} // namespace InputTranslation
