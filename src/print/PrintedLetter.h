#pragma once
// The letter printed with a check: the letter of the main window's letter
// editor, its placeholders filled from the check, drawn on the same page
// below the check (above it at the bottom of a standard page).
#include <QString>

class FormattedText;
struct CheckPrintContext;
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

// The last step of printing a check: when the check carries an amount and
// prints alone on its page (not three to a page, not the preferences' test
// page), the first page of `letter` with the check's texts filled in is
// drawn straight onto the printed page, clipped to the letter's area. The
// letter comes back as it was whatever happens; a letter that cannot be
// filled or drawn leaves the check to print without it.
void PrintWithCheck(CheckPrintContext& c, FormattedText& letter);

} // namespace PrintedLetter
