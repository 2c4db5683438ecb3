/*
 * Wraps a QCheckBox whose state changes run through Dispatch to Event_Action and OnAction. The
 * state is kept by the Qt widget alone, while the caption is kept by CaptionFit, which may widen
 * the control to show it.
 */
#include "framework/ui/CheckBox.h"
#include "framework/Native.h"

#include <QCheckBox>

CheckBox::CheckBox(::Window* host, const QString& name, int index) : RectControl(host, name, index, new QCheckBox), fit(*this, box(), CaptionFit::GrowRight)
{
    QObject::connect(box(), &QCheckBox::stateChanged, box(), [this] { Dispatch([this] { Event_Action(); }); });
}

QCheckBox* CheckBox::box() const
{
    return static_cast<QCheckBox*>(Native::Widget(*this));
}

QString CheckBox::Caption() const
{
    return fit.Caption();
}

void CheckBox::SetCaption(const QString& value)
{
    // With 24 pixels taken beside the text, a box 100 wide and an unbreakable caption of 118.4,
    // the box grows to 24 + 119 + 1 = 144 and keeps its left edge.
    fit.SetCaption(value);
}

void CheckBox::GeometryChanged()
{
    RectControl::GeometryChanged();
    // Fit may call SetBounds, which leads back here; its fitting flag ends that inner call at
    // once.
    fit.Fit();
}

void CheckBox::ApplyFont()
{
    RectControl::ApplyFont();
    fit.Fit();
}

bool CheckBox::Value() const
{
    // A partly checked box counts as false.
    return box()->checkState() == Qt::Checked;
}

void CheckBox::SetValue(bool value)
{
    box()->setCheckState(value ? Qt::Checked : Qt::Unchecked);
}

int CheckBox::State() const
{
    switch (box()->checkState()) {
    case Qt::Checked: return Checked;
    case Qt::PartiallyChecked: return Indeterminate;
    default: return Unchecked;
    }
}

void CheckBox::SetState(int value)
{
    // Tristate stays on after this, so later clicks also pass through the partly checked state.
    if (value == Indeterminate)
        box()->setTristate(true);
    box()->setCheckState(value == Checked ? Qt::Checked : value == Indeterminate ? Qt::PartiallyChecked : Qt::Unchecked);
}

void CheckBox::Event_Action()
{
    if (OnAction)
        OnAction();
}

void CheckBox::CopyFrom(const RectControl& design)
{
    RectControl::CopyFrom(design);
    if (auto* other = dynamic_cast<const CheckBox*>(&design)) {
        SetCaption(other->Caption());
        OnAction = other->OnAction;
    }
}
