#pragma once
// A push button: Action fires when it is pressed, or pushed by code.
#include "framework/ui/CaptionFit.h"
#include "framework/ui/Control.h"

class QPushButton;

class PushButton : public RectControl
{
public:
    PushButton(::Window* host, const QString& name, int index = NoIndex);
    QString typeName() const override { return QStringLiteral("PushButton"); }

    QString Caption() const;
    void SetCaption(const QString& value);
    // Return presses the default button, Escape the cancel button.
    bool Default() const { return isDefault; }
    void SetDefault(bool value);
    bool Cancel() const { return isCancel; }
    void SetCancel(bool value) { isCancel = value; }
    // The frame style number (0 the standard push button); Qt draws every
    // style alike, but window rescaling sizes the button by it.
    int ButtonStyle = 0;
    // Presses the button as the user would.
    void Push();

    virtual void Event_Action();
    std::function<void()> OnAction;

    void CopyFrom(const RectControl& design) override;

protected:
    void GeometryChanged() override;
    void ApplyFont() override;

private:
    QPushButton* button() const;
    CaptionFit fit;
    bool isDefault = false;
    bool isCancel = false;
};
