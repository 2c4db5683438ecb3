#pragma once
// A one-line text entry. TextChange fires on every change of the text,
// typed or set by code (not for a text set to itself). The control answers
// the standard Edit items while it has the focus.
#include "framework/ui/Control.h"

class QLineEdit;

class TextField : public RectControl
{
public:
    enum Alignments { AlignDefault = 0, AlignLeft = 1, AlignCenter = 2, AlignRight = 3 };

    TextField(::Window* host, const QString& name, int index = NoIndex);
    QString typeName() const override { return QStringLiteral("TextField"); }

    QString Text() const;
    void SetText(const QString& value);
    int SelStart() const;
    void SetSelStart(int value);
    int SelLength() const;
    void SetSelLength(int value);
    QString SelText() const;
    void SetSelText(const QString& value);
    void SelectAll();
    bool ReadOnly() const;
    void SetReadOnly(bool value);
    QString CueText() const;
    void SetCueText(const QString& value);
    int LimitText() const { return limitText; }
    void SetLimitText(int value);
    bool Password() const;
    void SetPassword(bool value);
    int Alignment() const { return alignment; }
    void SetAlignment(int value);
    Color TextColor() const { return textColor; }
    void SetTextColor(const Color& value);
    Color BackColor() const { return backColor; }
    void SetBackColor(const Color& value);
    bool HasBorder() const;
    void SetHasBorder(bool value);
    bool UseFocusRing = true; // accepted and ignored: the style draws focus
    // The entry mask as designed; stored for the program, not enforced.
    QString Mask;

    virtual void Event_TextChange();
    virtual void Event_SelChange();
    std::function<void()> OnTextChange;
    std::function<void()> OnSelChange;

    void CopyFrom(const RectControl& design) override;

private:
    QLineEdit* edit() const;
    void ApplyColors();

    int limitText = 0;
    int alignment = AlignDefault;
    Color textColor = Color::RGB(0, 0, 0);
    Color backColor = Color::RGB(255, 255, 255);
};
