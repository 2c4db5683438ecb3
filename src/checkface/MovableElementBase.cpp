/*
 * Routes timer ticks and a preview's mouse events into the element's one drag object.
 */
#include "checkface/MovableElementBase.h"

#include "checkface/ElementMenu.h"
#include "framework/ui/Canvas.h"

void MovableElementBase::BindDrag()
{
    // The call is virtual, so the derived element's own step runs.
    drag.CreateTimer([this] { TimerFollowMouse_Action(); });
}

void MovableElementBase::UnbindDrag()
{
    drag.UnbindTimer();
}

void MovableElementBase::DragFrom(Canvas& preview, Timer& clickTimer)
{
    preview.OnMouseDown = [this](int, int) { return drag.OptionPress(); };
    preview.OnMouseUp = [this](int, int) { drag.Release(); };
    // The handler holds clickTimer by reference, so that timer must outlive it.
    preview.OnDoubleClick = [this, &clickTimer](int, int) { drag.ReleaseAsClick(clickTimer); };
}

bool MovableElementBase::ConstructPrintMenu(MenuItem& base)
{
    ElementMenu::AppendPrintItems(base);
    return true;
}
