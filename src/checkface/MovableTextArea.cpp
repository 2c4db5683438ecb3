#include "checkface/MovableTextArea.h"

#include "app/Messages.h"
#include "checkface/CheckPrintContext.h"
#include "checkface/ElementColors.h"
#include "checkface/ElementHelpers.h"
#include "checkface/ElementMenu.h"
#include "checkface/TextAreaPrinting.h"
#include "checkface/TextMetrics.h"
#include "framework/app/Keyboard.h"
#include "framework/app/System.h"
#include "framework/core/TextFunctions.h"
#include "framework/core/Ticks.h"
#include "framework/ui/ControlGeometry.h"

namespace {

// One remembered button state for every comment area.
bool& RememberedButtonDown()
{
    static bool down = false;
    return down;
}

} // namespace

MovableTextArea::MovableTextArea(::Window* host, const QString& name, int index) : MovableElement(host, name, index) {}

void MovableTextArea::SetInvisible(bool value)
{
    mInvisible = value;
    SetTextColor(ElementColors::ForText(value, Text()));
    Invalidate(true);
}

int MovableTextArea::textTop() const
{
    return TextMetrics::TextTop(Top(), TextFont(), TextSize());
}

void MovableTextArea::Event_Open()
{
    TimerMouseDown = std::make_unique<Timer>();
    TimerMouseDown->SetPeriod(100);
    TimerMouseDown->AddActionHandler([this](Timer&) { TimerMouseDown_Action(); });
    TimerMouseDown->SetMode(Timer::ModeMultiple);
    SetHelpTag(Messages::MovableLabelHelp());
    MovableElement::Event_Open();
}

bool MovableTextArea::Event_MouseDown(int x, int y)
{
    (void)x;
    (void)y;
    if (Keyboard::AsyncOptionKey()) {
        drag.Arm();
        return true;
    }
    lastMouseDown = Microseconds() / 1000;
    return false;
}

void MovableTextArea::TimerMouseDown_Action()
{
    const bool down = System::MouseDown();
    if (down != RememberedButtonDown() && System::MouseDown() && Keyboard::AsyncOptionKey() && Visible()) {
        const QPoint local = QPoint(System::MouseX(), System::MouseY()) - ControlGeometry::ScreenOrigin(*this);
        if (local.x() >= 0 && local.y() >= 0 && local.x() < Width() && local.y() < Height())
            drag.Arm();
    }
    RememberedButtonDown() = System::MouseDown();
}

void MovableTextArea::Event_MouseEnter()
{
    SetParent(nullptr);
}

bool MovableTextArea::Event_ContextualMenuAction(MenuItem* hitItem)
{
    if (const std::optional<bool> invisible = ElementMenu::PrintChoice(hitItem)) {
        SetInvisible(*invisible);
        SetTextColor(*invisible ? ElementColors::NoPrint() : ElementColors::Printing());
    }
    Invalidate(true);
    return false;
}

void MovableTextArea::Event_Close()
{
    if (TimerMouseDown)
        TimerMouseDown->SetMode(Timer::ModeOff);
    ElementHelpers::CloseFontPicker();
    MovableElement::Event_Close();
}

void MovableTextArea::PrintOn(CheckPrintContext& c)
{
    // The comments belong to the check the face shows, not to a queued one.
    if (Invisible() || !c.faceCheck)
        return;
    // Where the face shows the text, inside the frame and margin, at the
    // size it shows every run, and the lines that fit in the area as the
    // face shows them: a long comment does not run down over the MICR
    // line's band and into the check below.
    const QPoint origin = TextOrigin();
    DrawTextBlock(c.g, *this, c.X(Left() + origin.x()), c.Y(Top() + origin.y()), c.Length(Width() - 2 * origin.x()),
                  c.Length(Height() - 2 * origin.y()), c.LS);
}
