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

ParagraphStyleAttributes FTParagraphStyle::undefined()
{
    ParagraphStyleAttributes attributes;
    attributes.alignment = Defined<int32_t>(-1);
    attributes.lineSpacing = Defined<double>(1.0);
    return attributes;
}

FTParagraphStyle::FTParagraphStyle(FTParagraph& p)
{
    afterSpace = Defined<double>(p.getAfterParagraphSpace());
    alignment = Defined<int32_t>(p.getAlignment());
    beforeSpace = Defined<double>(p.getBeforeParagraphSpace());
    firstIndent = Defined<double>(p.getFirstIndent());
    leftMargin = Defined<double>(p.getLeftMargin());
    lineSpacing = Defined<double>(p.getLineSpacing());
    rightMargin = Defined<double>(p.getRightMargin());
    backgroundColor.set(p.getBackgroundColor());
}

FTParagraphStyle::FTParagraphStyle(FTHost* parent, const RTFParagraphStyle& s)
    : FTCharacterStyle(parent, s), ParagraphStyleAttributes(s)
{
}

FTParagraphStyle::FTParagraphStyle(FTHost* parent, const XmlElement& e) : FTCharacterStyle(parent, e)
{
    using namespace FTXmlValues;
    afterSpace = Defined<double>(readReal(e, QStringLiteral("as"), 0, MaxLength));
    alignment = Defined<int32_t>(readInt(e, QStringLiteral("a")));
    beforeSpace = Defined<double>(readReal(e, QStringLiteral("bs"), 0, MaxLength));
    firstIndent = Defined<double>(readReal(e, QStringLiteral("fi"), -MaxLength, MaxLength), readBool(e, QStringLiteral("fid")));
    leftMargin = Defined<double>(readReal(e, QStringLiteral("lm"), 0, MaxLength), readBool(e, QStringLiteral("lmd")));
    rightMargin = Defined<double>(readReal(e, QStringLiteral("rm"), 0, MaxLength), readBool(e, QStringLiteral("rmd")));
    lineSpacing = Defined<double>(readReal(e, QStringLiteral("ls"), 0, 22.0 * 1440 / 240));
}

void FTParagraphStyle::getXML(XmlElement& e) const
{
    FTCharacterStyle::getXML(e);
    auto b = FTUtilities::booleanToString;
    auto r = FTNumeric::formatReal;
    e.SetAttribute(QStringLiteral("as"), r(afterSpace.get()));
    e.SetAttribute(QStringLiteral("a"), QString::number(alignment.get()));
    e.SetAttribute(QStringLiteral("bs"), r(beforeSpace.get()));
    e.SetAttribute(QStringLiteral("fi"), r(firstIndent.get()));
    e.SetAttribute(QStringLiteral("fid"), b(firstIndent.isDefined()));
    e.SetAttribute(QStringLiteral("lm"), r(leftMargin.get()));
    e.SetAttribute(QStringLiteral("lmd"), b(leftMargin.isDefined()));
    e.SetAttribute(QStringLiteral("rm"), r(rightMargin.get()));
    e.SetAttribute(QStringLiteral("rmd"), b(rightMargin.isDefined()));
    e.SetAttribute(QStringLiteral("ls"), r(lineSpacing.get()));
}

void FTParagraphStyle::getRTF(RTFWriter& writer) const
{
    auto s = std::make_shared<RTFParagraphStyle>(getStyleName());
    FTCharacterStyle::getRTF(writer, s.get());
    s->afterSpace.set(afterSpace.get());
    s->alignment.set(alignment.get());
    s->beforeSpace.set(beforeSpace.get());
    if (firstIndent.isDefined())
        s->firstIndent.set(firstIndent.get());
    if (leftMargin.isDefined())
        s->leftMargin.set(leftMargin.get());
    if (rightMargin.isDefined())
        s->rightMargin.set(rightMargin.get());
    s->lineSpacing.set(lineSpacing.get());
    writer.addParagraphStyle(s);
}
