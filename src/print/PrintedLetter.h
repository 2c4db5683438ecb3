#pragma once
// The letter printed with a check: the letter of the main window's letter
// editor, its placeholders filled from the check, drawn on the same page
// below the check (above it at the bottom of a standard page).
#include <QString>

struct LetterTexts;

namespace PrintedLetter {

// The letter's RTF text with every placeholder ("#Date", "#Number",
// "#Payee", "#Amount", "#For", "#TextBox1-L1" to "#TextBox3-L6", any
// letter case) replaced by the check's text, escaped for RTF. A block's
// six placeholders stay as written when the block is empty.
QString FillPlaceholders(const QString& rtf, const LetterTexts& texts);

// Where the letter stands on the page, in printer dots: from `top` down
// `height` dots, the page's full width.
struct Area
{
    int top = 0;
    int height = 0;
};
// position: the check position 0 to 2; checkHeight: the face's check
// height in points; pageHeight: the page's height in dots.
Area LetterArea(int position, bool personal, double checkHeight, double printScale, int verticalResolution,
                int pageHeight);

} // namespace PrintedLetter
