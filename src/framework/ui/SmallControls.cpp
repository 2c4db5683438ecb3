/*
 * Builds small controls from stock Qt widgets, which the constructors hand to RectControl and
 * later reach again through Native::Widget. Clicks on the disclosure triangle and on the up and
 * down buttons come in as Qt signals and go out through Dispatch to a virtual event method, whose
 * base version calls the callback if one is set. A subclass that overrides the event method
 * without calling the base thus silences the callback.
 */
#include "framework/ui/SmallControls.h"
#include "framework/Native.h"

#include <QFrame>
#include <QProgressBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QFrame* SeparatorFrame()
{
    auto* frame = new QFrame;
    frame->setFrameShape(QFrame::HLine);
    frame->setFrameShadow(QFrame::Sunken);
    return frame;
}

QProgressBar* BusyBar()
{
    auto* bar = new QProgressBar;
    bar->setRange(0, 0); // no range: the bar shows that work goes on
    bar->setTextVisible(false);
    return bar;
}

QToolButton* ArrowButton(Qt::ArrowType arrow)
{
    auto* button = new QToolButton;
    button->setArrowType(arrow);
    button->setAutoRaise(true);
    return button;
}

Qt::ArrowType ArrowFacing(int facing)
{
    switch (facing) {
    case PopupArrow::FacingNorth: return Qt::UpArrow;
    case PopupArrow::FacingEast: return Qt::RightArrow;
    case PopupArrow::FacingWest: return Qt::LeftArrow;
    // South, and also any number outside the enum.
    default: return Qt::DownArrow;
    }
}

} // namespace

Separator::Separator(::Window* host, const QString& name, int index)
    : RectControl(host, name, index, SeparatorFrame())
{
}

ProgressWheel::ProgressWheel(::Window* host, const QString& name, int index)
    : RectControl(host, name, index, BusyBar())
{
}

DisclosureTriangle::DisclosureTriangle(::Window* host, const QString& name, int index)
    : RectControl(host, name, index, ArrowButton(Qt::RightArrow))
{
    // A click takes the same path as a change by code, so both turn the arrow and fire Action.
    QObject::connect(static_cast<QToolButton*>(Native::Widget(*this)), &QToolButton::clicked, Native::Widget(*this),
                     [this] { SetValue(!value); });
}

void DisclosureTriangle::SetValue(bool newValue)
{
    // Setting the present value fires nothing, so a handler that sets it again does not start a
    // loop.
    if (newValue == value)
        return;
    value = newValue;
    static_cast<QToolButton*>(Native::Widget(*this))->setArrowType(value ? Qt::DownArrow : Qt::RightArrow);
    // Comes last, so a handler reads the new value.
    Dispatch([this] { Event_Action(); });
}

void DisclosureTriangle::Event_Action()
{
    if (OnAction)
        OnAction();
}

PopupArrow::PopupArrow(::Window* host, const QString& name, int index)
    : RectControl(host, name, index, ArrowButton(Qt::DownArrow))
{
    // A click leaves the keyboard focus where it was.
    Native::Widget(*this)->setFocusPolicy(Qt::NoFocus);
}

void PopupArrow::SetFacing(int value)
{
    facing = value;
    static_cast<QToolButton*>(Native::Widget(*this))->setArrowType(ArrowFacing(value));
}

UpDownArrows::UpDownArrows(::Window* host, const QString& name, int index)
    : RectControl(host, name, index, new QWidget)
{
    auto* layout = new QVBoxLayout(Native::Widget(*this));
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    QToolButton* up = ArrowButton(Qt::UpArrow);
    QToolButton* down = ArrowButton(Qt::DownArrow);
    for (QToolButton* button : {up, down}) {
        // A button held down keeps sending clicked, so the event repeats.
        button->setAutoRepeat(true);
        // Lets the two buttons share the whole height and fill the width.
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        layout->addWidget(button);
    }
    QObject::connect(up, &QToolButton::clicked, Native::Widget(*this), [this] { Dispatch([this] { Event_Up(); }); });
    QObject::connect(down, &QToolButton::clicked, Native::Widget(*this), [this] { Dispatch([this] { Event_Down(); }); });
}

void UpDownArrows::Event_Up()
{
    if (OnUp)
        OnUp();
}

void UpDownArrows::Event_Down()
{
    if (OnDown)
        OnDown();
}
