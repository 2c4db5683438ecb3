#include "formattedtext/model/FTParagraphStyle.h"

#include "formattedtext/model/FTParagraph.h"
#include "formattedtext/model/FTNumeric.h"
#include "formattedtext/model/FTXmlValues.h"
#include "rtf/RTFParagraphStyle.h"
#include "rtf/RTFWriter.h"
#include "framework/core/XmlElement.h"

namespace {
// Lengths read from outside input stay within a page of the largest size.
constexpr double MaxLength = 22.0;
} // namespace

FTParagraphStyle::FTParagraphStyle(FTParagraph& p)
{
    afterSpace = p.getAfterParagraphSpace();
    alignment = p.getAlignment();
    beforeSpace = p.getBeforeParagraphSpace();
    firstIndent = p.getFirstIndent();
    leftMargin = p.getLeftMargin();
    lineSpacing = p.getLineSpacing();
    rightMargin = p.getRightMargin();
    setBackgroundColor(p.getBackgroundColor());
}

FTParagraphStyle::FTParagraphStyle(FTHost* parent, const RTFParagraphStyle& s) : FTCharacterStyle(parent, s)
{
    afterSpace = s.getAfterSpace();
    afterSpaceDefined = s.isAfterSpaceDefined();
    alignment = s.getAlignment();
    alignmentDefined = s.isAlignmentDefined();
    beforeSpace = s.getBeforeSpace();
    beforeSpaceDefined = s.isBeforeSpaceDefined();
    firstIndent = s.getFirstIndent();
    firstIndentDefined = s.isFirstIndentDefined();
    leftMargin = s.getLeftMargin();
    leftMarginDefined = s.isLeftMarginDefined();
    lineSpacing = s.getLineSpacing();
    lineSpacingDefined = s.isLineSpacingDefined();
    rightMargin = s.getRightMargin();
    rightMarginDefined = s.isRightMarginDefined();
}

FTParagraphStyle::FTParagraphStyle(FTHost* parent, const XmlElement& e) : FTCharacterStyle(parent, e)
{
    using namespace FTXmlValues;
    afterSpace = readReal(e, QStringLiteral("as"), 0, MaxLength);
    alignment = readInt(e, QStringLiteral("a"));
    beforeSpace = readReal(e, QStringLiteral("bs"), 0, MaxLength);
    firstIndent = readReal(e, QStringLiteral("fi"), -MaxLength, MaxLength);
    firstIndentDefined = readBool(e, QStringLiteral("fid"));
    leftMargin = readReal(e, QStringLiteral("lm"), 0, MaxLength);
    leftMarginDefined = readBool(e, QStringLiteral("lmd"));
    rightMargin = readReal(e, QStringLiteral("rm"), 0, MaxLength);
    rightMarginDefined = readBool(e, QStringLiteral("rmd"));
    lineSpacing = readReal(e, QStringLiteral("ls"), 0, 22.0 * 1440 / 240);
}

void FTParagraphStyle::getXML(XmlElement& e) const
{
    FTCharacterStyle::getXML(e);
    auto b = FTUtilities::booleanToString;
    auto r = FTNumeric::formatReal;
    e.SetAttribute(QStringLiteral("as"), r(afterSpace));
    e.SetAttribute(QStringLiteral("a"), QString::number(alignment));
    e.SetAttribute(QStringLiteral("bs"), r(beforeSpace));
    e.SetAttribute(QStringLiteral("fi"), r(firstIndent));
    e.SetAttribute(QStringLiteral("fid"), b(firstIndentDefined));
    e.SetAttribute(QStringLiteral("lm"), r(leftMargin));
    e.SetAttribute(QStringLiteral("lmd"), b(leftMarginDefined));
    e.SetAttribute(QStringLiteral("rm"), r(rightMargin));
    e.SetAttribute(QStringLiteral("rmd"), b(rightMarginDefined));
    e.SetAttribute(QStringLiteral("ls"), r(lineSpacing));
}

void FTParagraphStyle::getRTF(RTFWriter& writer) const
{
    auto s = std::make_shared<RTFParagraphStyle>(getStyleName());
    FTCharacterStyle::getRTF(writer, s.get());
    s->setAfterSpace(afterSpace);
    s->setAlignment(alignment);
    s->setBeforeSpace(beforeSpace);
    if (firstIndentDefined)
        s->setFirstIndent(firstIndent);
    if (leftMarginDefined)
        s->setLeftMargin(leftMargin);
    if (rightMarginDefined)
        s->setRightMargin(rightMargin);
    s->setLineSpacing(lineSpacing);
    writer.addParagraphStyle(s);
}
