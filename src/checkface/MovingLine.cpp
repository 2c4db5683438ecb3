/*
 * Draws the line on screen and on the check, and moves it step by step while an Option-drag lasts.
 * The press leaves the decision to drag, the timer then asks drag for the movement and lets
 * ElementMove apply it, and the mouse-up releases it. The print flag chooses the screen colour and
 * keeps the line off the paper.
 */
#include "checkface/MovingLine.h"

#include "checkface/CheckPrintContext.h"
#include "checkface/ElementColors.h"
#include "checkface/ElementMenu.h"
#include "checkface/ElementMove.h"
#include "framework/app/DragItem.h"
#include "framework/gfx/Graphics.h"
#include "framework/gfx/Picture.h"

namespace {

const QString ImageTypes = QStringLiteral("image/jpeg;image/png;image/tiff;image/gif;image/x-bmp;");

} // namespace

MovingLine::MovingLine(::Window* host, const QString& name, int index) : MovableElement(host, name, index) {}

void MovingLine::Event_Open()
{
    SetAcceptFocus(true);
    UseFocusRing = false;
    AcceptFileDrop(ImageTypes);
    MovableElement::Event_Open();
}

void MovingLine::Event_DropObject(DragItem& item, int action)
{
    Image = Picture::Open(item.FolderItem);
    Invalidate(true);
    Canvas::Event_DropObject(item, action);
}

void MovingLine::Event_Paint(Graphics& g)
{
    g.SetForeColor(Invisible ? ElementColors::NoPrint() : ElementColors::Printing());
    g.DrawLine(0, 0, Width(), 0);
    Canvas::Event_Paint(g);
}

bool MovingLine::Event_MouseDown(int x, int y)
{
    (void)x;
    (void)y;
    return drag.OptionPress();
}

void MovingLine::Event_MouseUp(int x, int y)
{
    (void)x;
    (void)y;
    drag.Release();
}

void MovingLine::Event_MouseDrag(int x, int y)
{
    // The drag timer moves the line.
    (void)x;
    (void)y;
}

void MovingLine::TimerFollowMouse_Action()
{
    if (const std::optional<QPoint> moved = drag.StepWhileHeld())
        ElementMove::Follow(*this, *moved, *this, drag);
}

bool MovingLine::Event_ContextualMenuAction(MenuItem* hitItem)
{
    // The result can be dropped: whether or not a print item was chosen, the handler answers
    // false.
    ElementMenu::ApplyPrintItem(hitItem, Invisible, *this);
    return false;
}

void MovingLine::PrintOn(CheckPrintContext& c)
{
    if (!Visible() || Invisible)
        return;
    // Both ends take this one converted height, so the printed line stays level.
    const int y = c.Y(Top());
    c.g.DrawLine(c.X(Left()), y, c.X(Left() + Width()), y);
}
