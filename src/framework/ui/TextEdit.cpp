/*
 * Keeps the two entry colours as fields and pushes both to the widget's palette whenever either is
 * set, and passes the text and selection events on to handlers that may be empty.
 */
#include "framework/ui/TextEdit.h"
#include "framework/Native.h"

#include "framework/ui/TextControls.h"

TextEdit::TextEdit(::Window* host, const QString& name, int index, QWidget* widget)
    : RectControl(host, name, index, widget)
{
}

void TextEdit::SetTextColor(const Color& value)
{
    textColor = value;
    ApplyColors();
}

void TextEdit::SetBackColor(const Color& value)
{
    backColor = value;
    ApplyColors();
}

void TextEdit::ApplyColors()
{
    TextControls::ApplyEntryColors(*Native::Widget(*this), textColor, backColor);
}

void TextEdit::Event_TextChange()
{
    if (OnTextChange)
        OnTextChange();
}

void TextEdit::Event_SelChange()
{
    if (OnSelChange)
        OnSelChange();
}

void TextEdit::CopySharedFrom(const TextEdit& design)
{
    // Written straight to the fields, so that the palette is set once for both colours.
    textColor = design.textColor;
    backColor = design.backColor;
    ApplyColors();
    UseFocusRing = design.UseFocusRing;
    OnTextChange = design.OnTextChange;
    OnSelChange = design.OnSelChange;
}
