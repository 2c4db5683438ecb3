// The XML and RTF forms of what every inline item carries: colours,
// underline, strike-through, mark, link, shadow and transparency.
#include "formattedtext/model/FTObject.h"

#include "formattedtext/model/FTHost.h"
#include "formattedtext/model/FTNumeric.h"
#include "formattedtext/model/FTUtilities.h"
#include "formattedtext/model/FTXmlValues.h"
#include "rtf/RTFStyleAttributes.h"
#include "rtf/RTFWriter.h"
#include "framework/core/XmlElement.h"

namespace {
const Color white = Color::RGB(0xFF, 0xFF, 0xFF);
const Color black = Color::RGB(0, 0, 0);

QString boolText(bool value)
{
    return FTUtilities::booleanToString(value);
}
} // namespace

FTObject::FTObject(FTHost* parent, const XmlElement& e, bool assignId) : FTObject(parent, assignId)
{
    using namespace FTXmlValues;
    backgroundColor = readColor(e, QStringLiteral("bc"), white);
    useBackgroundColorFlag = readBool(e, QStringLiteral("bcd"));
    markColor = readColor(e, QStringLiteral("mc"), white);
    marked = readBool(e, QStringLiteral("m"));
    strikeThrough = readBool(e, QStringLiteral("st"));
    textColor = readColor(e, QStringLiteral("tc"), black);
    underline = readBool(e, QStringLiteral("u"));
    readTag(*this, e);
    Link l = link();
    l.HyperLink = e.GetAttribute(QStringLiteral("cushl"));
    // A link written without its colours shows the control's.
    l.hyperLinkColor = readColor(e, QStringLiteral("cushlc"), parent ? parent->defaultHyperLinkColor : white);
    l.hyperLinkColorRollover =
        readColor(e, QStringLiteral("cushlcr"), parent ? parent->defaultHyperLinkColorRollover : white);
    l.hyperLinkColorVisited =
        readColor(e, QStringLiteral("cushlcv"), parent ? parent->defaultHyperLinkColorVisited : white);
    l.hyperLinkColorDisabled =
        readColor(e, QStringLiteral("cushlcd"), parent ? parent->defaultHyperLinkColorDisabled : white);
    l.useCustomHyperLinkColor = readBool(e, QStringLiteral("cushlucc"));
    l.noHyperlinkUlNormal = readBool(e, QStringLiteral("cushuln"));
    l.noHyperlinkUlRollover = readBool(e, QStringLiteral("cushulr"));
    l.noHyperlinkUlVisited = readBool(e, QStringLiteral("cushulv"));
    l.noHyperlinkUlDisabled = readBool(e, QStringLiteral("cushuld"));
    setLink(l);
    Shadow sh;
    sh.hasShadow = readBool(e, QStringLiteral("cuhs"));
    sh.shadowColor = readColor(e, QStringLiteral("cusc"), black);
    sh.shadowBlur = readReal(e, QStringLiteral("cusb"), 0, 200);
    sh.shadowOffset = readReal(e, QStringLiteral("cuso"), 0, 200);
    sh.shadowOpacity = readReal(e, QStringLiteral("cusop"), 0, 100);
    sh.shadowAngle = readReal(e, QStringLiteral("cusa"));
    setShadow(sh);
    colorOpacity = readReal(e, QStringLiteral("cuto"), 0, 100);
}

void FTObject::getXML(XmlDocument&, XmlElement&)
{
}

void FTObject::getBaseXML(XmlElement& e)
{
    if (useBackgroundColorFlag) {
        e.SetAttribute(QStringLiteral("bc"), FTUtilities::colorToString(backgroundColor));
        e.SetAttribute(QStringLiteral("bcd"), boolText(true));
    }
    if (marked) {
        e.SetAttribute(QStringLiteral("m"), boolText(true));
        e.SetAttribute(QStringLiteral("mc"), FTUtilities::colorToString(markColor));
    }
    if (strikeThrough)
        e.SetAttribute(QStringLiteral("st"), boolText(true));
    if (textColor != black)
        e.SetAttribute(QStringLiteral("tc"), FTUtilities::colorToString(textColor));
    if (underline)
        e.SetAttribute(QStringLiteral("u"), boolText(true));
    if (const Link& l = link(); !l.HyperLink.isEmpty()) {
        e.SetAttribute(QStringLiteral("cushl"), l.HyperLink);
        e.SetAttribute(QStringLiteral("cushlc"), FTUtilities::colorToString(l.hyperLinkColor));
        e.SetAttribute(QStringLiteral("cushlcr"), FTUtilities::colorToString(l.hyperLinkColorRollover));
        e.SetAttribute(QStringLiteral("cushlcv"), FTUtilities::colorToString(l.hyperLinkColorVisited));
        e.SetAttribute(QStringLiteral("cushlcd"), FTUtilities::colorToString(l.hyperLinkColorDisabled));
        e.SetAttribute(QStringLiteral("cushlucc"), boolText(l.useCustomHyperLinkColor));
        e.SetAttribute(QStringLiteral("cushuln"), boolText(l.noHyperlinkUlNormal));
        e.SetAttribute(QStringLiteral("cushulr"), boolText(l.noHyperlinkUlRollover));
        e.SetAttribute(QStringLiteral("cushulv"), boolText(l.noHyperlinkUlVisited));
        e.SetAttribute(QStringLiteral("cushuld"), boolText(l.noHyperlinkUlDisabled));
    }
    e.SetAttribute(QStringLiteral("cuto"), FTNumeric::formatReal(colorOpacity));
    if (const Shadow& sh = shadow(); sh.hasShadow) {
        e.SetAttribute(QStringLiteral("cuhs"), boolText(true));
        e.SetAttribute(QStringLiteral("cusc"), FTUtilities::colorToString(sh.shadowColor));
        e.SetAttribute(QStringLiteral("cusb"), FTNumeric::formatReal(sh.shadowBlur));
        e.SetAttribute(QStringLiteral("cuso"), FTNumeric::formatReal(sh.shadowOffset));
        e.SetAttribute(QStringLiteral("cusop"), FTNumeric::formatReal(sh.shadowOpacity));
        e.SetAttribute(QStringLiteral("cusa"), FTNumeric::formatReal(sh.shadowAngle));
    }
    FTXmlValues::writeTag(*this, e);
}

void FTObject::getRTF(RTFWriter& writer)
{
    if (useBackgroundColorFlag)
        writer.setBackgroundColor(backgroundColor);
    if (strikeThrough)
        writer.setStrikeThrough();
    if (underline)
        writer.setUnderline();
    if (textColor.Red != 0 || textColor.Green != 0 || textColor.Blue != 0)
        writer.setForegroundColor(textColor);
}

void FTObject::copyStyleData(const RTFStyleAttributes& a)
{
    strikeThrough = a.strikeThrough;
    underline = a.underline;
    if (a.useForegroundColor)
        changeColor(a.textColor);
    if (a.useBackgroundColor)
        changeBackgroundColor(a.backgroundColor);
    reset();
}
