#include "checkface/MovingTextField.h"

#include "app/Messages.h"
#include "checkface/CheckFace.h"
#include "checkface/CheckPrintContext.h"
#include "checkface/ElementColors.h"
#include "checkface/ElementMenu.h"
#include "framework/app/Keyboard.h"
#include "framework/gfx/Graphics.h"

MovingTextField::MovingTextField(::Window* host, const QString& name, int index) : MovableElement(host, name, index) {}

int MovingTextField::textLeft() const
{
    return Left() + TextOrigin().x();
}

int MovingTextField::textTop() const
{
    return Top() + TextOrigin().y();
}

bool MovingTextField::Event_MouseDown(int x, int y)
{
    (void)x;
    (void)y;
    if (Keyboard::AsyncOptionKey())
        drag.Arm();
    // Not claimed: the field also takes the press (focus, caret).
    return false;
}

void MovingTextField::Event_Open()
{
    SetHelpTag(Messages::MovableLabelHelp());
    MovableElement::Event_Open();
}

void MovingTextField::SetInvisible(bool value)
{
    invisible = value;
    SetTextColor(value ? ElementColors::NoPrint() : ElementColors::Printing());
    SetBackColor(value ? ElementColors::NoPrintField() : ElementColors::PrintingField());
    Invalidate(true);
}

bool MovingTextField::Event_ContextualMenuAction(MenuItem* hitItem)
{
    if (const std::optional<bool> choice = ElementMenu::PrintChoice(hitItem))
        SetInvisible(*choice);
    Invalidate(true);
    return false;
}

void MovingTextField::PrintOn(CheckPrintContext& c)
{
    c.SetFont(*this);
    if (invisible)
        return;
    if (c.check.cents > 0 || this == c.face.TfCheckNo) {
        // The line the field shows, its margins on both sides.
        const int line = Width() - 2 * (textLeft() - Left());
        c.g.DrawString(c.TextOf(*this, Text()), c.X(textLeft()), c.Y(textTop()), c.Length(line));
        return;
    }
    const int y = c.Y(Top() + 0.8 * Height());
    c.g.DrawLine(c.X(Left()), y, CheckPrintContext::Int((Left() + Width()) * c.LS + c.OriginX - 12 * c.LS), y);
}
