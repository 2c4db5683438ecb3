/*
 * Wraps a QRadioButton and does the grouping itself, by walking the window's controls. Clicks and
 * SetValue(true) both end in Qt's toggled signal, whose handler clears the rest of the group and
 * then dispatches Action.
 */
#include "framework/ui/RadioButton.h"
#include "framework/Native.h"

#include "framework/ui/Window.h"

#include <QRadioButton>

RadioButton::RadioButton(::Window* host, const QString& name, int index)
    : RectControl(host, name, index, new QRadioButton), fit(*this, button(), CaptionFit::GrowRight)
{
    // Grouping follows Parent, not Qt's siblings: every control shares the
    // content widget.
    button()->setAutoExclusive(false);
    QObject::connect(button(), &QRadioButton::toggled, button(), [this](bool on) {
        // Clearing a sibling raises its own toggled(false), which stops here: no Action for it and
        // no further round of clearing.
        if (!on)
            return;
        // Done before the dispatch, so that an Action handler finds this button alone set in its
        // group.
        ClearSiblings();
        Dispatch([this] { Event_Action(); });
    });
    // A click on a set button leaves it set.
    QObject::connect(button(), &QRadioButton::clicked, button(), [this](bool on) {
        // With auto-exclusive off, the click has already switched the button off. Setting it again
        // goes back through toggled.
        if (!on)
            button()->setChecked(true);
    });
}

QRadioButton* RadioButton::button() const
{
    return static_cast<QRadioButton*>(Native::Widget(*this));
}

void RadioButton::ClearSiblings()
{
    ::Window* host = Window();
    for (int i = 0; i < host->ControlCount(); ++i) {
        auto* other = dynamic_cast<RadioButton*>(host->Control(i));
        if (other && other != this && other->Parent() == Parent())
            other->button()->setChecked(false);
    }
}

QString RadioButton::Caption() const
{
    return fit.Caption();
}

void RadioButton::SetCaption(const QString& value)
{
    fit.SetCaption(value);
}

void RadioButton::GeometryChanged()
{
    RectControl::GeometryChanged();
    fit.Fit();
}

void RadioButton::ApplyFont()
{
    RectControl::ApplyFont();
    fit.Fit();
}

bool RadioButton::Value() const
{
    return button()->isChecked();
}

void RadioButton::SetValue(bool value)
{
    // Passing false clears this button without setting another, so a group can have none set.
    button()->setChecked(value);
}

void RadioButton::Event_Action()
{
    if (OnAction)
        OnAction();
}

void RadioButton::CopyFrom(const RectControl& design)
{
    RectControl::CopyFrom(design);
    if (auto* other = dynamic_cast<const RadioButton*>(&design)) {
        SetCaption(other->Caption());
        SetParent(other->Parent());
        OnAction = other->OnAction;
    }
}
