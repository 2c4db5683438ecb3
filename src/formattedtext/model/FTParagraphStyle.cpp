/*
 * Carries a paragraph style between a paragraph, the XML form and an RTF stylesheet. Each
 * attribute pairs a value with a defined flag, and the flag travels separately from the value: XML
 * stores it for the first indent and the two margins, while RTF output uses it to decide whether
 * those three are passed on. The character part is left to the base class, which runs first in
 * both writers.
 */
#include "formattedtext/model/FTParagraphStyle.h"

#include "formattedtext/model/FTParagraph.h"
#include "formattedtext/model/FTNumeric.h"
#include "formattedtext/model/FTXmlValues.h"
#include "rtf/RTFParagraphStyle.h"
#include "rtf/RTFWriter.h"
#include "framework/core/XmlAttributes.h"
#include "framework/core/XmlWriter.h"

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
    // The one-argument form stores the value without marking it defined, whereas set() below also
    // marks it. Indents and margins taken from a paragraph therefore do not reach the RTF style in
    // getRTF.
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

FTParagraphStyle::FTParagraphStyle(FTHost* parent, const XmlAttributes& a) : FTCharacterStyle(parent, a)
{
    using namespace FTXmlValues;
    afterSpace = Defined<double>(readReal(a, u"as", 0, MaxLength));
    alignment = Defined<int32_t>(readInt(a, u"a"));
    beforeSpace = Defined<double>(readReal(a, u"bs", 0, MaxLength));
    // Only the first indent may be negative, down to -22, so that a first line can hang left of
    // the margin.
    firstIndent = Defined<double>(readReal(a, u"fi", -MaxLength, MaxLength), readBool(a, u"fid"));
    leftMargin = Defined<double>(readReal(a, u"lm", 0, MaxLength), readBool(a, u"lmd"));
    rightMargin = Defined<double>(readReal(a, u"rm", 0, MaxLength), readBool(a, u"rmd"));
    // Line spacing is a multiple, with 1.0 as single, so it has its own upper limit: 22 * 1440 /
    // 240 = 132.
    lineSpacing = Defined<double>(readReal(a, u"ls", 0, 22.0 * 1440 / 240));
}

void FTParagraphStyle::getXML(XmlWriter& w) const
{
    FTCharacterStyle::getXML(w);
    auto b = FTUtilities::booleanToString;
    auto r = FTNumeric::formatReal;
    // Values go out even when undefined. The names must match those the XmlAttributes constructor
    // reads.
    w.WriteAttribute(u"as", r(afterSpace.get()));
    w.WriteAttribute(u"a", QString::number(alignment.get()));
    w.WriteAttribute(u"bs", r(beforeSpace.get()));
    w.WriteAttribute(u"fi", r(firstIndent.get()));
    w.WriteAttribute(u"fid", b(firstIndent.isDefined()));
    w.WriteAttribute(u"lm", r(leftMargin.get()));
    w.WriteAttribute(u"lmd", b(leftMargin.isDefined()));
    w.WriteAttribute(u"rm", r(rightMargin.get()));
    w.WriteAttribute(u"rmd", b(rightMargin.isDefined()));
    w.WriteAttribute(u"ls", r(lineSpacing.get()));
}

void FTParagraphStyle::getRTF(RTFWriter& writer) const
{
    auto s = std::make_shared<RTFParagraphStyle>(getStyleName());
    FTCharacterStyle::getRTF(writer, s.get());
    // Set without a check: these are undefined in a style read from XML, so testing the flag would
    // lose their values.
    s->afterSpace.set(afterSpace.get());
    s->alignment.set(alignment.get());
    s->beforeSpace.set(beforeSpace.get());
    // set() would mark the target defined, so undefined values are held back. A left margin of 0.5
    // with a false flag is written to XML but not here.
    if (firstIndent.isDefined())
        s->firstIndent.set(firstIndent.get());
    if (leftMargin.isDefined())
        s->leftMargin.set(leftMargin.get());
    if (rightMargin.isDefined())
        s->rightMargin.set(rightMargin.get());
    s->lineSpacing.set(lineSpacing.get());
    writer.addParagraphStyle(s);
}
