/*
 * One static button, shared by all trackers, remembers the latest press, while each tracker holds
 * its own flag for a claimed press.
 */
#include "framework/ui/PressTracking.h"

#include "framework/ui/Control.h"

#include <QMouseEvent>

namespace {

Qt::MouseButton& LastPressButton()
{
    static Qt::MouseButton button = Qt::NoButton;
    return button;
}

} // namespace

void PressTracking::Pressing(const QMouseEvent& press)
{
    LastPressButton() = press.button();
}

bool PressTracking::Drags(const QMouseEvent& move)
{
    if (move.buttons() == Qt::NoButton)
        active = false;
    return active;
}

bool PressTracking::Releases()
{
    // Read before clearing, so a second release without a new claim answers false.
    const bool was = active;
    active = false;
    return was;
}

bool IsContextualClick()
{
    return LastPressButton() == Qt::RightButton;
}
