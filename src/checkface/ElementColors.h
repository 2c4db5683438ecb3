#pragma once
// The colours by which check-face elements show whether they print.
#include "framework/core/Color.h"
#include "framework/core/TextFunctions.h"

#include <QString>

namespace ElementColors {

// Text, lines and tints of an element marked "Do not print".
inline Color NoPrint() { return Color::RGB(0x63, 0xC1, 0xFF); }
inline Color Printing() { return Color::RGB(0, 0, 0); }
// A label reading "Exactly:" or "Date" restored as printing.
inline Color GuideLabel() { return Color::RGB(0x00, 0xFF, 0x00); }
// The captions MLExactly, MLDate and MLDate1 after "Will print".
inline Color GuideCaption() { return Color::RGB(0x66, 0xFF, 0xCC); }
// Backgrounds of a data field that does not print, and of one that does.
inline Color NoPrintField() { return Color::RGB(0xD0, 0xEF, 0xFF); }
inline Color PrintingField() { return Color::RGB(0xFF, 0xFF, 0xFF); }

// The text colour of a label or comment reading `text`, marked "Do not print"
// when `invisible`.
inline Color ForText(bool invisible, const QString& text)
{
    if (invisible)
        return NoPrint();
    if (TextEquals(text, QStringLiteral("Exactly:")) || TextEquals(text, QStringLiteral("Date")))
        return GuideLabel();
    return Printing();
}

} // namespace ElementColors
