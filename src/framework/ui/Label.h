#pragma once
// A static text. It draws its text top-aligned with no margin, so that the
// first baseline lies one ascent below Top, as the printed copy does.
#include "framework/ui/Control.h"

class QLabel;

class Label : public RectControl
{
public:
    enum Alignments { AlignDefault = 0, AlignLeft = 1, AlignCenter = 2, AlignRight = 3 };

    Label(::Window* host, const QString& name, int index = NoIndex);
    QString typeName() const override { return QStringLiteral("Label"); }

    QString Text() const;
    void SetText(const QString& value);
    Color TextColor() const { return textColor; }
    void SetTextColor(const Color& value);
    int TextAlign() const { return textAlign; }
    void SetTextAlign(int value);
    bool Multiline() const;
    void SetMultiline(bool value);
    bool Transparent() const { return transparent; }
    void SetTransparent(bool value);
    Color BackColor() const { return backColor; }
    void SetBackColor(const Color& value);
    bool HasBackColor() const { return hasBackColor; }
    void SetHasBackColor(bool value);

    void CopyFrom(const RectControl& design) override;

protected:
    void ApplyFont() override;

private:
    QLabel* label() const;
    void ApplyColors();
    void ShowText();

    QString text;
    Color textColor = Color::RGB(0, 0, 0);
    Color backColor = Color::RGB(255, 255, 255);
    int textAlign = AlignDefault;
    bool transparent = true;
    bool hasBackColor = false;
};
