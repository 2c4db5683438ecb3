/*
 * Writes a style's paragraph attributes as control words, followed by its inherited character
 * attributes. Each paragraph word ends with a space, so the next part can be appended directly.
 */
#include "rtf/RTFParagraphStyle.h"
#include "framework/core/TextFunctions.h"

#include "rtf/RTFUtilities.h"

namespace {
QByteArray Twips(double inches)
{
    return QByteArray::number(RTFUtilities::inchesToTwips(inches));
}
} // namespace

// Alignment and indents by their Defined flags, the spacings by value; then
// the character attributes.
QByteArray RTFParagraphStyle::getAttributes(const RTFWriter& writer) const
{
    QByteArray out;
    // Any defined value but 2 or 3 gives \ql.
    if (alignment.isDefined())
        out += alignment.get() == 2 ? "\\qc " : alignment.get() == 3 ? "\\qr " : "\\ql ";
    if (firstIndent.isDefined())
        out += "\\fi" + Twips(firstIndent.get()) + ' ';
    // Zero spacing writes nothing, while a margin defined as zero still gives "\li0".
    if (beforeSpace.get() != 0)
        out += "\\sb" + Twips(beforeSpace.get()) + ' ';
    if (afterSpace.get() != 0)
        out += "\\sa" + Twips(afterSpace.get()) + ' ';
    if (leftMargin.isDefined())
        out += "\\li" + Twips(leftMargin.get()) + ' ';
    if (rightMargin.isDefined())
        out += "\\ri" + Twips(rightMargin.get()) + ' ';
    // Single spacing is 240, so 1.5 gives "\sl360".
    if (lineSpacing.get() != 0)
        out += "\\sl" + QByteArray::number(RoundToInt32(lineSpacing.get() * 240)) + " \\slmult1 ";
    return out + RTFCharacterStyle::getAttributes(writer);
}
