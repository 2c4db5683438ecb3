#pragma once
// What the one-line and the multi-line text entry share: the alignment
// values, the character limit, the text and background colours, the focus
// ring flag and the TextChange and SelChange events.
#include "framework/ui/Control.h"

class TextEdit : public RectControl
{
public:
    enum Alignments { AlignDefault = 0, AlignLeft = 1, AlignCenter = 2, AlignRight = 3 };

    // The most characters a change (typed, pasted or set) may leave; 0 for
    // no limit.
    int LimitText() const { return limitText; }
    int Alignment() const { return alignment; }
    Color TextColor() const { return textColor; }
    void SetTextColor(const Color& value);
    Color BackColor() const { return backColor; }
    void SetBackColor(const Color& value);
    bool UseFocusRing = true; // accepted and ignored: the style draws focus

    virtual void Event_TextChange();
    virtual void Event_SelChange();
    std::function<void()> OnTextChange;
    std::function<void()> OnSelChange;

protected:
    TextEdit(::Window* host, const QString& name, int index, QWidget* widget);
    // A design's colours, focus ring flag and event handlers (CopyFrom).
    void CopySharedFrom(const TextEdit& design);

    int limitText = 0;
    int alignment = AlignDefault;

private:
    void ApplyColors();

    Color textColor = Color::RGB(0, 0, 0);
    Color backColor = Color::RGB(255, 255, 255);
};
