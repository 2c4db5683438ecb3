#pragma once
// What every movable element of a check face built on a single control
// repeats, in one place: its drag margins, its Option-drag with the drag
// timer bound while the element is open, the common drag step and the print
// items of its contextual menu. An element overrides what it does otherwise
// and calls these for the rest.
#include "checkface/ElementDrag.h"
#include "checkface/ElementMenu.h"
#include "checkface/ElementMove.h"

template <class Control>
class MovableElement : public Control, public ElementMargins
{
public:
    using Control::Control;

    ElementDrag& Drag() { return drag; }

    void Event_Open() override
    {
        drag.CreateTimer([this] { TimerFollowMouse_Action(); });
        Control::Event_Open();
    }

    void Event_Close() override
    {
        drag.UnbindTimer();
        Control::Event_Close();
    }

    // "Do not print" and "Will print".
    bool Event_ConstructContextualMenu(MenuItem& base, int, int) override
    {
        ElementMenu::AppendPrintItems(base);
        return true;
    }

    // One tick of the drag timer: by the common rule the element follows the
    // pointer within its margins until the button is released.
    virtual void TimerFollowMouse_Action()
    {
        if (const std::optional<QPoint> moved = drag.Step())
            ElementMove::Follow(*this, *moved, *this, drag);
    }

protected:
    ElementDrag drag;
};
