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
    if (alignmentDefined)
        out += alignment == 2 ? "\\qc " : alignment == 3 ? "\\qr " : "\\ql ";
    if (firstIndentDefined)
        out += "\\fi" + Twips(firstIndent) + ' ';
    if (beforeSpace != 0)
        out += "\\sb" + Twips(beforeSpace) + ' ';
    if (afterSpace != 0)
        out += "\\sa" + Twips(afterSpace) + ' ';
    if (leftMarginDefined)
        out += "\\li" + Twips(leftMargin) + ' ';
    if (rightMarginDefined)
        out += "\\ri" + Twips(rightMargin) + ' ';
    if (lineSpacing != 0)
        out += "\\sl" + QByteArray::number(RoundToInt32(lineSpacing * 240)) + " \\slmult1 ";
    return out + RTFCharacterStyle::getAttributes(writer);
}
