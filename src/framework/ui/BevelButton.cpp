/*
 * Wraps a QToolButton as a control whose clicks run through Dispatch to Event_Action and on to
 * OnAction. The caption lives in CaptionFit and is fitted again after a change of size, font or
 * icon. Colours go into the button's palette from fields kept here, which CopyFrom reads to set up
 * another button.
 */
#include "framework/ui/BevelButton.h"
#include "framework/Native.h"

#include "framework/gfx/Picture.h"

#include <QPixmap>
#include <QToolButton>

// The base constructor calls ApplyFont, but at that stage its own version runs, so fit is not
// touched before it is built.
BevelButton::BevelButton(::Window* host, const QString& name, int index)
    : RectControl(host, name, index, new QToolButton), fit(*this, button(), CaptionFit::Shrink)
{
    button()->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    QObject::connect(button(), &QToolButton::clicked, button(), [this] { Dispatch([this] { Event_Action(); }); });
}

QToolButton* BevelButton::button() const
{
    return static_cast<QToolButton*>(Native::Widget(*this));
}

QString BevelButton::Caption() const
{
    return fit.Caption();
}

void BevelButton::SetCaption(const QString& value)
{
    fit.SetCaption(value);
}

void BevelButton::GeometryChanged()
{
    RectControl::GeometryChanged();
    fit.Fit();
}

void BevelButton::ApplyFont()
{
    RectControl::ApplyFont();
    fit.Fit();
}

void BevelButton::SetIcon(std::shared_ptr<Picture> value)
{
    icon = std::move(value);
    if (icon) {
        const QPixmap pixmap = QPixmap::fromImage(Native::Image(*icon));
        button()->setIcon(QIcon(pixmap));
        // The icon shows at the picture's own size. The caption has to be fitted after this: an
        // icon 32 pixels wide takes 32 + 4 = 36 pixels from its room.
        button()->setIconSize(pixmap.size());
    } else {
        button()->setIcon(QIcon());
    }
    fit.Fit();
}

void BevelButton::SetButtonType(int value)
{
    buttonType = value;
    // Qt ignores setChecked on a button that is not checkable, so the type has to be set before
    // the Value.
    button()->setCheckable(value != TypeNormal);
}

bool BevelButton::Value() const
{
    return button()->isChecked();
}

void BevelButton::SetValue(bool value)
{
    // setChecked does not emit clicked, so a Value set by code raises no Action.
    button()->setChecked(value);
}

void BevelButton::SetTextColor(const Color& value)
{
    textColor = value;
    QPalette palette = button()->palette();
    palette.setColor(QPalette::ButtonText, value.ToQColor());
    button()->setPalette(palette);
}

void BevelButton::SetBackColor(const Color& value)
{
    backColor = value;
    ApplyBackColor();
}

void BevelButton::SetHasBackColor(bool value)
{
    hasBackColor = value;
    ApplyBackColor();
}

void BevelButton::ApplyBackColor()
{
    QPalette palette = button()->palette();
    // Without a back colour the default palette's button colour is put back.
    palette.setColor(QPalette::Button, hasBackColor ? backColor.ToQColor() : QPalette().color(QPalette::Button));
    button()->setPalette(palette);
    button()->setAutoFillBackground(hasBackColor);
    button()->update();
}

void BevelButton::Push()
{
    if (Enabled())
        button()->click();
}

void BevelButton::Event_Action()
{
    if (OnAction)
        OnAction();
}

void BevelButton::CopyFrom(const RectControl& design)
{
    RectControl::CopyFrom(design);
    if (auto* other = dynamic_cast<const BevelButton*>(&design)) {
        SetCaption(other->Caption());
        SetIcon(other->icon);
        SetButtonType(other->buttonType);
        captionAlign = other->captionAlign;
        SetTextColor(other->textColor);
        // Stored directly, as SetHasBackColor below applies colour and flag together.
        backColor = other->backColor;
        SetHasBackColor(other->hasBackColor);
        OnAction = other->OnAction;
    }
}
