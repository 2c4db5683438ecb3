#pragma once
// A bevel button: a caption and an icon; a toggle or sticky button keeps
// its Value. Action fires when it is pressed. A caption that does not fit
// its box shows smaller (CaptionFit).
#include "framework/ui/CaptionFit.h"
#include "framework/ui/Control.h"

class Picture;
class QToolButton;

class BevelButton : public RectControl
{
public:
    enum ButtonTypes { TypeNormal = 0, TypeToggle = 1, TypeSticky = 2 };
    enum CaptionAligns { CaptionFlush = 0, CaptionLeft = 1, CaptionRight = 2, CaptionCenter = 3 };

    BevelButton(::Window* host, const QString& name, int index = NoIndex);
    QString typeName() const override { return QStringLiteral("BevelButton"); }

    QString Caption() const;
    void SetCaption(const QString& value);
    std::shared_ptr<Picture> Icon() const { return icon; }
    void SetIcon(std::shared_ptr<Picture> value);
    int ButtonType() const { return buttonType; }
    void SetButtonType(int value);
    bool Value() const;
    void SetValue(bool value);
    int CaptionAlign() const { return captionAlign; }
    void SetCaptionAlign(int value) { captionAlign = value; }
    Color TextColor() const { return textColor; }
    void SetTextColor(const Color& value);
    // The back colour fills the button while HasBackColor is set.
    Color BackColor() const { return backColor; }
    void SetBackColor(const Color& value);
    bool HasBackColor() const { return hasBackColor; }
    void SetHasBackColor(bool value);
    void Push();

    virtual void Event_Action();
    std::function<void()> OnAction;

    void CopyFrom(const RectControl& design) override;

protected:
    void GeometryChanged() override;
    void ApplyFont() override;

private:
    QToolButton* button() const;
    CaptionFit fit;

    std::shared_ptr<Picture> icon;
    int buttonType = TypeNormal;
    int captionAlign = CaptionCenter;
    void ApplyBackColor();

    Color textColor = Color::RGB(0, 0, 0);
    Color backColor = Color::RGB(255, 255, 255);
    bool hasBackColor = false;
};
