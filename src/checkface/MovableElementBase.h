#pragma once
// The drag and menu plumbing of a movable check-face element that does not
// depend on the control it is built on: its drag margins, its Option-drag
// with the drag timer bound while the element is open, the press, release
// and double-click that arm and end a drag, and the print items of its
// contextual menu. MovableElement gives it to an element made of a single
// control; the composite elements (the MICR line, the text blocks), built
// on a container that has no contextual-menu events of its own, bind it to
// their preview.
#include "checkface/ElementDrag.h"

class Canvas;
class MenuItem;
class Timer;

class MovableElementBase : public ElementMargins
{
public:
    virtual ~MovableElementBase() = default;

    ElementDrag& Drag() { return drag; }

    // One tick of the drag timer.
    virtual void TimerFollowMouse_Action() = 0;

protected:
    // The drag timer runs the element's step from the element's open to
    // its close.
    void BindDrag();
    void UnbindDrag();

    // A preview's Option-press arms the drag, its mouse-up ends it, and a
    // double-click ends it and starts `clickTimer` (which opens the
    // element's editor once the button is up).
    void DragFrom(Canvas& preview, Timer& clickTimer);

    // "Do not print" and "Will print"; answers true, the menu is shown.
    static bool ConstructPrintMenu(MenuItem& base);

    ElementDrag drag;
};
