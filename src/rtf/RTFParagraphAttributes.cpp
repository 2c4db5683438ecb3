/*
 * Resets the paragraph state field by field, since a fresh object would have alignment Left, not
 * Undefined.
 */
#include "rtf/RTFParagraphAttributes.h"

void RTFParagraphAttributes::reset()
{
    beforeSpace = 0;
    afterspace = 0;
    alignment = RTFUtilities::RTFAlignment::Undefined;
    lineSpacing = 0;
    backgroundColor = Color::RGB(255, 255, 255);
    leftMargin = 0;
    rightMargin = 0;
    firstIndent = 0;
    pageBreak = false;
    rightToLeft = false;
    tabStops.clear();
}
