#pragma once
// A check box. Action fires whenever Value changes, clicked or set by code
// (not for a value set to itself).
#include "framework/ui/CaptionFit.h"
#include "framework/ui/Control.h"

class QCheckBox;

class CheckBox : public RectControl
{
public:
    enum States { Unchecked = 0, Checked = 1, Indeterminate = 2 };

    CheckBox(::Window* host, const QString& name, int index = NoIndex);
    QString typeName() const override { return QStringLiteral("CheckBox"); }

    QString Caption() const;
    void SetCaption(const QString& value);
    bool Value() const;
    void SetValue(bool value);
    int State() const;
    void SetState(int value);

    virtual void Event_Action();
    std::function<void()> OnAction;

    void CopyFrom(const RectControl& design) override;

protected:
    void GeometryChanged() override;
    void ApplyFont() override;

private:
    QCheckBox* box() const;
    CaptionFit fit;
};
