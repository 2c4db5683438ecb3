#pragma once
// A movable element of a check face built on a single control: the shared
// drag and menu plumbing bound to the control's open, close and contextual
// menu, and the common drag step. An element overrides what it does
// otherwise and calls these for the rest.
#include "checkface/ElementMove.h"
#include "checkface/MovableElementBase.h"

template <class Control>
class MovableElement : public Control, public MovableElementBase
{
public:
    using Control::Control;

    void Event_Open() override
    {
        BindDrag();
        Control::Event_Open();
    }

    void Event_Close() override
    {
        UnbindDrag();
        Control::Event_Close();
    }

    bool Event_ConstructContextualMenu(MenuItem& base, int, int) override { return ConstructPrintMenu(base); }

    // One tick of the drag timer: by the common rule the element follows the
    // pointer within its margins until the button is released.
    void TimerFollowMouse_Action() override
    {
        if (const std::optional<QPoint> moved = drag.Step())
            ElementMove::Follow(*this, *moved, *this, drag);
    }
};
