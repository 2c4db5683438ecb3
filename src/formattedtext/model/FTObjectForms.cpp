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
#include "framework/core/XmlWriter.h"

namespace {
const Color white = Color::RGB(0xFF, 0xFF, 0xFF);
const Color black = Color::RGB(0, 0, 0);

QString boolText(bool value)
{
    return FTUtilities::booleanToString(value);
}
} // namespace

FTObject::FTObject(FTHost* parent, const XmlAttributes& a, bool assignId) : FTObject(parent, assignId)
{
    using namespace FTXmlValues;
    FTLook look;
    look.backgroundColor = readColor(a, u"bc", white);
    look.useBackgroundColor = readBool(a, u"bcd");
    look.markColor = readColor(a, u"mc", white);
    look.marked = readBool(a, u"m");
    look.strikeThrough = readBool(a, u"st");
    look.textColor = readColor(a, u"tc", black);
    look.underline = readBool(a, u"u");
    look.colorOpacity = readReal(a, u"cuto", 0, 100);
    setLook(look);
    readTag(*this, a.Value(u"tg"));
    Link l = link();
    l.HyperLink = a.Value(u"cushl").toString();
    // A link written without its colours shows the control's.
    l.hyperLinkColor = readColor(a, u"cushlc", parent ? parent->defaultHyperLinkColor : white);
    l.hyperLinkColorRollover = readColor(a, u"cushlcr", parent ? parent->defaultHyperLinkColorRollover : white);
    l.hyperLinkColorVisited = readColor(a, u"cushlcv", parent ? parent->defaultHyperLinkColorVisited : white);
    l.hyperLinkColorDisabled = readColor(a, u"cushlcd", parent ? parent->defaultHyperLinkColorDisabled : white);
    l.useCustomHyperLinkColor = readBool(a, u"cushlucc");
    l.noHyperlinkUlNormal = readBool(a, u"cushuln");
    l.noHyperlinkUlRollover = readBool(a, u"cushulr");
    l.noHyperlinkUlVisited = readBool(a, u"cushulv");
    l.noHyperlinkUlDisabled = readBool(a, u"cushuld");
    setLink(l);
    Shadow sh;
    sh.hasShadow = readBool(a, u"cuhs");
    sh.shadowColor = readColor(a, u"cusc", black);
    sh.shadowBlur = readReal(a, u"cusb", 0, 200);
    sh.shadowOffset = readReal(a, u"cuso", 0, 200);
    sh.shadowOpacity = readReal(a, u"cusop", 0, 100);
    sh.shadowAngle = readReal(a, u"cusa");
    setShadow(sh);
}

void FTObject::getXML(XmlWriter&)
{
}

namespace {

// The attributes every kind of item carries, on whatever takes them: the
// element a writer has just started, or a host's own element.
template <class Set>
void writeBaseAttributes(FTObject& item, Set set)
{
    const FTLook& l = item.look();
    if (l.useBackgroundColor) {
        set(u"bc", FTUtilities::colorToString(l.backgroundColor));
        set(u"bcd", boolText(true));
    }
    if (l.marked) {
        set(u"m", boolText(true));
        set(u"mc", FTUtilities::colorToString(l.markColor));
    }
    if (l.strikeThrough)
        set(u"st", boolText(true));
    if (l.textColor != black)
        set(u"tc", FTUtilities::colorToString(l.textColor));
    if (l.underline)
        set(u"u", boolText(true));
    if (const FTObject::Link& hl = item.link(); !hl.HyperLink.isEmpty()) {
        set(u"cushl", hl.HyperLink);
        set(u"cushlc", FTUtilities::colorToString(hl.hyperLinkColor));
        set(u"cushlcr", FTUtilities::colorToString(hl.hyperLinkColorRollover));
        set(u"cushlcv", FTUtilities::colorToString(hl.hyperLinkColorVisited));
        set(u"cushlcd", FTUtilities::colorToString(hl.hyperLinkColorDisabled));
        set(u"cushlucc", boolText(hl.useCustomHyperLinkColor));
        set(u"cushuln", boolText(hl.noHyperlinkUlNormal));
        set(u"cushulr", boolText(hl.noHyperlinkUlRollover));
        set(u"cushulv", boolText(hl.noHyperlinkUlVisited));
        set(u"cushuld", boolText(hl.noHyperlinkUlDisabled));
    }
    set(u"cuto", FTNumeric::formatReal(l.colorOpacity));
    if (const FTObject::Shadow& sh = item.shadow(); sh.hasShadow) {
        set(u"cuhs", boolText(true));
        set(u"cusc", FTUtilities::colorToString(sh.shadowColor));
        set(u"cusb", FTNumeric::formatReal(sh.shadowBlur));
        set(u"cuso", FTNumeric::formatReal(sh.shadowOffset));
        set(u"cusop", FTNumeric::formatReal(sh.shadowOpacity));
        set(u"cusa", FTNumeric::formatReal(sh.shadowAngle));
    }
    if (const QString tag = item.getXMLTagData(); !tag.isEmpty())
        set(u"tg", tag);
}

} // namespace

void FTObject::getBaseXML(XmlWriter& writer)
{
    writeBaseAttributes(*this, [&](QStringView name, const QString& value) { writer.WriteAttribute(name, value); });
}

void FTObject::getBaseXML(XmlElement& element)
{
    writeBaseAttributes(*this,
                        [&](QStringView name, const QString& value) { element.SetAttribute(name.toString(), value); });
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
