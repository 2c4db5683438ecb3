#pragma once
// A radio button. Buttons with the same Parent in the same window form one
// group: setting one clears the others. Action fires for the button that
// becomes set, clicked or set by code.
#include "framework/ui/CaptionFit.h"
#include "framework/ui/Control.h"

class QRadioButton;

class RadioButton : public RectControl
{
public:
    RadioButton(::Window* host, const QString& name, int index = NoIndex);
    QString typeName() const override { return QStringLiteral("RadioButton"); }

    QString Caption() const;
    void SetCaption(const QString& value);
    bool Value() const;
    void SetValue(bool value);

    virtual void Event_Action();
    std::function<void()> OnAction;

    void CopyFrom(const RectControl& design) override;

protected:
    void GeometryChanged() override;
    void ApplyFont() override;

private:
    QRadioButton* button() const;
    CaptionFit fit;
    void ClearSiblings();
};
