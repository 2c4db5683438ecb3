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
// The reading constructor and writeBaseAttributes both rely on black here: tc is written only when
// the text colour differs from it, so an absent tc has to read back as the same black. Changing
// one side alone would recolour stored text.
const Color white = Color::RGB(0xFF, 0xFF, 0xFF);
const Color black = Color::RGB(0, 0, 0);

QString boolText(bool value)
{
    return FTUtilities::booleanToString(value);
}
} // namespace

FTObject::FTObject(FTHost* parent, const XmlAttributes& attributes, bool assignId) : FTObject(parent, assignId)
{
    using namespace FTXmlValues;
    // What an attribute absent leaves; a link written without its colours
    // shows the control's.
    FTLook look;
    look.backgroundColor = white;
    look.markColor = white;
    look.textColor = black;
    // Starts from the link the delegated constructor left, so a flag no attribute mentions keeps
    // that value. Just the four colours are replaced, by the host's or, without a host, by white.
    Link l = link();
    l.hyperLinkColor = parent ? parent->defaultHyperLinkColor : white;
    l.hyperLinkColorRollover = parent ? parent->defaultHyperLinkColorRollover : white;
    l.hyperLinkColorVisited = parent ? parent->defaultHyperLinkColorVisited : white;
    l.hyperLinkColorDisabled = parent ? parent->defaultHyperLinkColorDisabled : white;
    Shadow sh;
    sh.shadowColor = black;
    // Each attribute read once, those every item writes first; those of a
    // kind are its own to read.
    QStringView tag;
    // A name that matches no branch is passed over, and a repeated attribute overwrites the
    // earlier one. Apart from repeats the order of the attributes makes no difference, since the
    // values are gathered in locals first.
    for (const XmlAttribute& a : attributes) {
        const QStringView v = a.value;
        if (a.Is(u"cuto"))
            look.colorOpacity = toReal(v, 0, 100);
        else if (a.Is(u"bc"))
            look.backgroundColor = toColor(v, white);
        else if (a.Is(u"bcd"))
            look.useBackgroundColor = toBool(v);
        else if (a.Is(u"mc"))
            look.markColor = toColor(v, white);
        else if (a.Is(u"m"))
            look.marked = toBool(v);
        else if (a.Is(u"st"))
            look.strikeThrough = toBool(v);
        else if (a.Is(u"tc"))
            look.textColor = toColor(v, black);
        else if (a.Is(u"u"))
            look.underline = toBool(v);
        else if (a.Is(u"tg"))
            tag = v;
        else if (a.Is(u"cushl"))
            l.HyperLink = v.toString();
        else if (a.Is(u"cushlc"))
            l.hyperLinkColor = toColor(v, l.hyperLinkColor);
        else if (a.Is(u"cushlcr"))
            l.hyperLinkColorRollover = toColor(v, l.hyperLinkColorRollover);
        else if (a.Is(u"cushlcv"))
            l.hyperLinkColorVisited = toColor(v, l.hyperLinkColorVisited);
        else if (a.Is(u"cushlcd"))
            l.hyperLinkColorDisabled = toColor(v, l.hyperLinkColorDisabled);
        else if (a.Is(u"cushlucc"))
            l.useCustomHyperLinkColor = toBool(v);
        else if (a.Is(u"cushuln"))
            l.noHyperlinkUlNormal = toBool(v);
        else if (a.Is(u"cushulr"))
            l.noHyperlinkUlRollover = toBool(v);
        else if (a.Is(u"cushulv"))
            l.noHyperlinkUlVisited = toBool(v);
        else if (a.Is(u"cushuld"))
            l.noHyperlinkUlDisabled = toBool(v);
        else if (a.Is(u"cuhs"))
            sh.hasShadow = toBool(v);
        else if (a.Is(u"cusc"))
            sh.shadowColor = toColor(v, black);
        else if (a.Is(u"cusb"))
            sh.shadowBlur = toReal(v, 0, 200);
        else if (a.Is(u"cuso"))
            sh.shadowOffset = toReal(v, 0, 200);
        else if (a.Is(u"cusop"))
            sh.shadowOpacity = toReal(v, 0, 100);
        else if (a.Is(u"cusa"))
            sh.shadowAngle = toReal(v);
    }
    // The setters run once, after the loop, so each gets a complete set of values instead of a
    // half-read one. The tag is still a view into the attributes' text, so it has to be used while
    // they exist.
    setLook(look);
    readTag(*this, tag);
    setLink(l);
    setShadow(sh);
}

// Writes nothing at this level; the attributes shared by the items come from getBaseXML.
void FTObject::getXML(XmlWriter&)
{
}

namespace {

// The attributes every kind of item carries, on whatever takes them: the
// element a writer has just started, or a host's own element.
template <class Set>
void writeBaseAttributes(FTObject& item, Set set)
{
    // A feature that is off takes its details with it: a background or mark colour held while its
    // flag is false is not written, and comes back as white on reading. Shadow settings are
    // dropped in the same way.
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
    // The target decides: without one, no link colour or flag is written. With one, all nine
    // settings follow, even those that are false or equal to the host's, so the link reads back
    // the same under a host with other default colours.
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
    // Attributes are only set, never removed: one that is left out for this item stays on an
    // element that already carried it.
    writeBaseAttributes(*this,
                        [&](QStringView name, const QString& value) { element.SetAttribute(name.toString(), value); });
}

void FTObject::getRTF(RTFWriter& writer)
{
    // Only background, strike-through, underline and text colour go to the writer here; mark,
    // link, shadow and opacity do not.
    const FTLook& l = look();
    if (l.useBackgroundColor)
        writer.setBackgroundColor(l.backgroundColor);
    if (l.strikeThrough)
        writer.setStrikeThrough();
    if (l.underline)
        writer.setUnderline();
    // Black text sets no foreground colour. One channel above zero is enough to set it: (0, 0, 1)
    // passes on the last test.
    if (l.textColor.Red != 0 || l.textColor.Green != 0 || l.textColor.Blue != 0)
        writer.setForegroundColor(l.textColor);
}

void FTObject::copyStyleData(const RTFStyleAttributes& a)
{
    // The edit is made on the look that changeLook hands over, and reset() comes afterwards so
    // that it finds the new values.
    changeLook([&](FTLook& l) { takeStyleData(l, a); });
    reset();
}

void FTObject::takeStyleData(FTLook& l, const RTFStyleAttributes& a)
{
    // The two flags are taken as they are, on or off, while a colour is taken only when the style
    // says it has one. An underlined red item given a style with no underline and no foreground
    // colour loses the underline and stays red.
    l.strikeThrough = a.strikeThrough;
    l.underline = a.underline;
    if (a.useForegroundColor)
        l.textColor = a.textColor;
    // A style without a background leaves the item's own in place; this method never switches one
    // off.
    if (a.useBackgroundColor) {
        l.backgroundColor = a.backgroundColor;
        l.useBackgroundColor = true;
    }
}
