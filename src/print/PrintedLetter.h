#pragma once
// The letter printed with a check: the letter of the main window's letter
// editor, its placeholders filled from the check, drawn on the same page
// below the check (above it at the bottom of a standard page).
#include <QString>

class FTDocument;
class FormattedText;
struct CheckPrintContext;
struct LetterTexts;

namespace PrintedLetter {

// Fills every placeholder of a letter ("#Date", "#Number", "#Payee",
// "#Amount", "#For", "#TextBox1-L1" to "#TextBox3-L6", any letter case,
// whatever looks its characters carry) with the check's text, in the look
// of the placeholder's first character. An empty block's placeholders,
// like its missing lines, become empty.
void FillPlaceholders(FTDocument& letter, const LetterTexts& texts);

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
// page), a copy of `letter` with the check's texts filled in prints in the
// letter's area of the check's sheet, and what does not fit there on the
// following sheets of the same job, at the letter's margins from their
// top. The letter being written is never touched (its text, caret,
// scroll, undo history and margins); a letter that cannot be filled or
// drawn leaves the check to print without it.
void PrintWithCheck(CheckPrintContext& c, FormattedText& letter);

} // namespace PrintedLetter
