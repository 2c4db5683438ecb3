/*
 * Turns polled mouse state into drag steps. Arm records the anchor and starts the timer; each tick
 * then asks Step or StepWhileHeld for the movement, and the caller moves its element and calls
 * Anchor again. MouseClickDown says that a press is in progress, MoveMe that it moves the element
 * rather than resizing it.
 */
#include "checkface/ElementDrag.h"

#include "app/ModuleGlobals.h"
#include "framework/app/Keyboard.h"
#include "framework/app/System.h"
#include "framework/core/TextFunctions.h"

#include <algorithm>

void ElementDrag::CreateTimer(std::function<void()> step)
{
    TimerFollowMouse = std::make_unique<Timer>();
    TimerFollowMouse->SetPeriod(100);
    handlerId = TimerFollowMouse->AddActionHandler([step = std::move(step)](Timer&) { step(); });
}

void ElementDrag::UnbindTimer()
{
    // A handlerId of 0 means that no step is bound, so a second call does nothing.
    if (TimerFollowMouse && handlerId) {
        TimerFollowMouse->RemoveActionHandler(handlerId);
        handlerId = 0;
    }
}

void ElementDrag::Arm(bool moveMe)
{
    MoveMe = moveMe;
    Anchor();
    MouseClickDown = true;
    if (TimerFollowMouse) {
        TimerFollowMouse->SetPeriod(20);
        TimerFollowMouse->SetMode(Timer::ModeMultiple);
    }
}

void ElementDrag::Release()
{
    MouseClickDown = false;
    MoveMe = false;
}

bool ElementDrag::OptionPress()
{
    if (!Keyboard::AsyncOptionKey())
        return false;
    Arm();
    return true;
}

void ElementDrag::ReleaseAsClick(Timer& clickTimer)
{
    // Release clears MoveMe, so the FinishClick tick that follows runs its click action instead of
    // ending a drag.
    clickTimer.SetMode(Timer::ModeMultiple);
    Release();
}

void ElementDrag::FinishClick(Timer& clickTimer, const std::function<void()>& clicked)
{
    if (System::MouseDown())
        return;
    if (MoveMe)
        Release();
    else
        clicked();
    clickTimer.SetMode(Timer::ModeOff);
}

void ElementDrag::Anchor()
{
    MouseDownX = System::MouseX();
    MouseDownY = System::MouseY();
}

std::optional<QPoint> ElementDrag::Step()
{
    if (!System::MouseDown())
        MouseClickDown = false;
    if (!MouseClickDown) {
        if (TimerFollowMouse)
            TimerFollowMouse->SetMode(Timer::ModeOff);
        return std::nullopt;
    }
    return StepWhileHeld();
}

std::optional<QPoint> ElementDrag::StepWhileHeld()
{
    // A press armed with moveMe false gives no movement here; a resize reads Movement directly.
    if (!MoveMe)
        return std::nullopt;
    return Movement();
}

std::optional<QPoint> ElementDrag::Movement() const
{
    if (!MouseClickDown)
        return std::nullopt;
    const QPoint now(System::MouseX(), System::MouseY());
    if (now == QPoint(MouseDownX, MouseDownY))
        return std::nullopt;
    // The anchor stays where it was: from (100, 100) to (103, 98) this answers (3, -2), and would
    // count that again at the next tick unless the caller calls Anchor.
    return now - QPoint(MouseDownX, MouseDownY);
}

namespace ElementBounds {

int CheckHeight(const QString& key)
{
    const QString text = ModuleGlobals::Prefs ? ModuleGlobals::Prefs->Lookup(key, QString()) : QString();
    // The fraction is dropped: 253 gives 379, from 379.5. Without preferences the height is 0.
    return int(Val(text) * 1.5);
}

int Clamp(int value, int lower, int upper)
{
    return std::min(std::max(value, lower), upper);
}

} // namespace ElementBounds
