/*
 * Wraps a QPushButton whose clicked signal is dispatched to Event_Action and on to OnAction. The
 * caption lives in a CaptionFit, which is asked to fit again after each change of geometry or
 * font.
 */
#include "framework/ui/PushButton.h"
#include "framework/Native.h"

#include <QPushButton>

// The base must be constructed first: button() fetches the widget it was given, and fit needs that
// widget.
PushButton::PushButton(::Window* host, const QString& name, int index)
    : RectControl(host, name, index, new QPushButton), fit(*this, button(), CaptionFit::GrowAboutCentre)
{
    QObject::connect(button(), &QPushButton::clicked, button(), [this] { Dispatch([this] { Event_Action(); }); });
}

QPushButton* PushButton::button() const
{
    return static_cast<QPushButton*>(Native::Widget(*this));
}

QString PushButton::Caption() const
{
    return fit.Caption();
}

void PushButton::SetCaption(const QString& value)
{
    fit.SetCaption(value);
}

void PushButton::GeometryChanged()
{
    RectControl::GeometryChanged();
    fit.Fit();
}

void PushButton::ApplyFont()
{
    RectControl::ApplyFont();
    fit.Fit();
}

void PushButton::SetDefault(bool value)
{
    isDefault = value;
    button()->setDefault(value);
}

void PushButton::Push()
{
    // click() emits clicked, so a push by code takes the same path to Action as the user's.
    if (Enabled())
        button()->click();
}

void PushButton::Event_Action()
{
    if (OnAction)
        OnAction();
}

void PushButton::CopyFrom(const RectControl& design)
{
    RectControl::CopyFrom(design);
    if (auto* other = dynamic_cast<const PushButton*>(&design)) {
        SetCaption(other->Caption());
        SetDefault(other->isDefault);
        isCancel = other->isCancel;
        ButtonStyle = other->ButtonStyle;
        OnAction = other->OnAction;
    }
}
