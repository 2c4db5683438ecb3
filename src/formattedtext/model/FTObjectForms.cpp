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
    FTLook look;
    look.backgroundColor = readColor(e, QStringLiteral("bc"), white);
    look.useBackgroundColor = readBool(e, QStringLiteral("bcd"));
    look.markColor = readColor(e, QStringLiteral("mc"), white);
    look.marked = readBool(e, QStringLiteral("m"));
    look.strikeThrough = readBool(e, QStringLiteral("st"));
    look.textColor = readColor(e, QStringLiteral("tc"), black);
    look.underline = readBool(e, QStringLiteral("u"));
    look.colorOpacity = readReal(e, QStringLiteral("cuto"), 0, 100);
    setLook(look);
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
}

void FTObject::getXML(XmlDocument&, XmlElement&)
{
}

void FTObject::getBaseXML(XmlElement& e)
{
    const FTLook& l = look();
    if (l.useBackgroundColor) {
        e.SetAttribute(QStringLiteral("bc"), FTUtilities::colorToString(l.backgroundColor));
        e.SetAttribute(QStringLiteral("bcd"), boolText(true));
    }
    if (l.marked) {
        e.SetAttribute(QStringLiteral("m"), boolText(true));
        e.SetAttribute(QStringLiteral("mc"), FTUtilities::colorToString(l.markColor));
    }
    if (l.strikeThrough)
        e.SetAttribute(QStringLiteral("st"), boolText(true));
    if (l.textColor != black)
        e.SetAttribute(QStringLiteral("tc"), FTUtilities::colorToString(l.textColor));
    if (l.underline)
        e.SetAttribute(QStringLiteral("u"), boolText(true));
    if (const Link& hl = link(); !hl.HyperLink.isEmpty()) {
        e.SetAttribute(QStringLiteral("cushl"), hl.HyperLink);
        e.SetAttribute(QStringLiteral("cushlc"), FTUtilities::colorToString(hl.hyperLinkColor));
        e.SetAttribute(QStringLiteral("cushlcr"), FTUtilities::colorToString(hl.hyperLinkColorRollover));
        e.SetAttribute(QStringLiteral("cushlcv"), FTUtilities::colorToString(hl.hyperLinkColorVisited));
        e.SetAttribute(QStringLiteral("cushlcd"), FTUtilities::colorToString(hl.hyperLinkColorDisabled));
        e.SetAttribute(QStringLiteral("cushlucc"), boolText(hl.useCustomHyperLinkColor));
        e.SetAttribute(QStringLiteral("cushuln"), boolText(hl.noHyperlinkUlNormal));
        e.SetAttribute(QStringLiteral("cushulr"), boolText(hl.noHyperlinkUlRollover));
        e.SetAttribute(QStringLiteral("cushulv"), boolText(hl.noHyperlinkUlVisited));
        e.SetAttribute(QStringLiteral("cushuld"), boolText(hl.noHyperlinkUlDisabled));
    }
    e.SetAttribute(QStringLiteral("cuto"), FTNumeric::formatReal(l.colorOpacity));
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
    const FTLook& l = look();
    if (l.useBackgroundColor)
        writer.setBackgroundColor(l.backgroundColor);
    if (l.strikeThrough)
        writer.setStrikeThrough();
    if (l.underline)
        writer.setUnderline();
    if (l.textColor.Red != 0 || l.textColor.Green != 0 || l.textColor.Blue != 0)
        writer.setForegroundColor(l.textColor);
}

void FTObject::copyStyleData(const RTFStyleAttributes& a)
{
    changeLook([&](FTLook& l) { takeStyleData(l, a); });
    reset();
}

void FTObject::takeStyleData(FTLook& l, const RTFStyleAttributes& a)
{
    l.strikeThrough = a.strikeThrough;
    l.underline = a.underline;
    if (a.useForegroundColor)
        l.textColor = a.textColor;
    if (a.useBackgroundColor) {
        l.backgroundColor = a.backgroundColor;
        l.useBackgroundColor = true;
    }
}
