#include "checkface/MovingTextField.h"

#include "app/Messages.h"
#include "checkface/CheckFace.h"
#include "checkface/CheckPrintContext.h"
#include "checkface/ElementColors.h"
#include "checkface/ElementMenu.h"
#include "framework/app/Keyboard.h"
#include "framework/gfx/Graphics.h"
#include "framework/ui/ControlChanges.h"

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
    if (value != invisible)
        ControlChanges::Bump();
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
        // On the one line the field shows, its margins on both sides, and
        // inside the field: a text longer than the line prints smaller,
        // whole, on the same baseline, where a wrap would run over the
        // field below and a cut would lose part of a payee.
        const std::unique_ptr<Graphics> box = c.g.Clip(c.X(Left()), c.Y(Top()), c.Length(Width()), c.Length(Height()));
        const QString shown = c.TextOf(*this, Text());
        const int line = Width() - 2 * (textLeft() - Left());
        box->SetTextFont(TextFont());
        box->SetTextSize(TextSize() * c.LS);
        box->SetForeColor(c.g.ForeColor());
        box->SetTextSize(box->FittingTextSize(shown, c.Length(line), c.Length(Height()), false));
        box->DrawString(shown, c.X(textLeft()) - c.X(Left()), c.Y(textTop()) - c.Y(Top()));
        return;
    }
    const int y = c.Y(Top() + 0.8 * Height());
    c.g.DrawLine(c.X(Left()), y, CheckPrintContext::Int((Left() + Width()) * c.LS + c.OriginX - 12 * c.LS), y);
}
