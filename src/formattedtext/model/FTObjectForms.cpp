// The XML and RTF forms of what every inline item carries: colours,
// underline, strike-through, mark, link, shadow and transparency.
#include "formattedtext/model/FTObject.h"

#include "formattedtext/model/FTHost.h"
#include "formattedtext/model/FTNumeric.h"
#include "formattedtext/model/FTUtilities.h"
#include "formattedtext/model/FTXmlValues.h"
#include "formattedtext/rtf/RTFStyleAttributes.h"
#include "formattedtext/rtf/RTFWriter.h"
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
    HyperLink = e.GetAttribute(QStringLiteral("cushl"));
    // A link written without its colours shows the control's.
    hyperLinkColor = readColor(e, QStringLiteral("cushlc"), parent ? parent->defaultHyperLinkColor : white);
    hyperLinkColorRollover =
        readColor(e, QStringLiteral("cushlcr"), parent ? parent->defaultHyperLinkColorRollover : white);
    hyperLinkColorVisited =
        readColor(e, QStringLiteral("cushlcv"), parent ? parent->defaultHyperLinkColorVisited : white);
    hyperLinkColorDisabled =
        readColor(e, QStringLiteral("cushlcd"), parent ? parent->defaultHyperLinkColorDisabled : white);
    useCustomHyperLinkColor = readBool(e, QStringLiteral("cushlucc"));
    noHyperlinkUlNormal = readBool(e, QStringLiteral("cushuln"));
    noHyperlinkUlRollover = readBool(e, QStringLiteral("cushulr"));
    noHyperlinkUlVisited = readBool(e, QStringLiteral("cushulv"));
    noHyperlinkUlDisabled = readBool(e, QStringLiteral("cushuld"));
    hasShadow = readBool(e, QStringLiteral("cuhs"));
    shadowColor = readColor(e, QStringLiteral("cusc"), black);
    shadowBlur = readReal(e, QStringLiteral("cusb"), 0, 200);
    shadowOffset = readReal(e, QStringLiteral("cuso"), 0, 200);
    shadowOpacity = readReal(e, QStringLiteral("cusop"), 0, 100);
    shadowAngle = readReal(e, QStringLiteral("cusa"));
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
    if (!HyperLink.isEmpty()) {
        e.SetAttribute(QStringLiteral("cushl"), HyperLink);
        e.SetAttribute(QStringLiteral("cushlc"), FTUtilities::colorToString(hyperLinkColor));
        e.SetAttribute(QStringLiteral("cushlcr"), FTUtilities::colorToString(hyperLinkColorRollover));
        e.SetAttribute(QStringLiteral("cushlcv"), FTUtilities::colorToString(hyperLinkColorVisited));
        e.SetAttribute(QStringLiteral("cushlcd"), FTUtilities::colorToString(hyperLinkColorDisabled));
        e.SetAttribute(QStringLiteral("cushlucc"), boolText(useCustomHyperLinkColor));
        e.SetAttribute(QStringLiteral("cushuln"), boolText(noHyperlinkUlNormal));
        e.SetAttribute(QStringLiteral("cushulr"), boolText(noHyperlinkUlRollover));
        e.SetAttribute(QStringLiteral("cushulv"), boolText(noHyperlinkUlVisited));
        e.SetAttribute(QStringLiteral("cushuld"), boolText(noHyperlinkUlDisabled));
    }
    e.SetAttribute(QStringLiteral("cuto"), FTNumeric::formatReal(colorOpacity));
    if (hasShadow) {
        e.SetAttribute(QStringLiteral("cuhs"), boolText(true));
        e.SetAttribute(QStringLiteral("cusc"), FTUtilities::colorToString(shadowColor));
        e.SetAttribute(QStringLiteral("cusb"), FTNumeric::formatReal(shadowBlur));
        e.SetAttribute(QStringLiteral("cuso"), FTNumeric::formatReal(shadowOffset));
        e.SetAttribute(QStringLiteral("cusop"), FTNumeric::formatReal(shadowOpacity));
        e.SetAttribute(QStringLiteral("cusa"), FTNumeric::formatReal(shadowAngle));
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
