/*
 * Builds character styles from a run, an RTF style or XML attributes, and writes them back as RTF
 * or XML. The attributes shared with RTF styles sit in CharacterStyleAttributes, each paired with
 * a defined flag; the mark is kept apart in three plain fields. Setting a value also defines it,
 * so code that must keep an attribute undefined builds a Defined with an explicit flag or skips
 * the call.
 */
#include "formattedtext/model/FTCharacterStyle.h"

#include "formattedtext/model/FTStyleRun.h"
#include "formattedtext/model/FTUtilities.h"
#include "formattedtext/model/FTXmlValues.h"
#include "rtf/RTFCharacterStyle.h"
#include "rtf/RTFWriter.h"
#include "framework/core/XmlAttributes.h"
#include "framework/core/XmlWriter.h"

#include <algorithm>

namespace {
const Color white = Color::RGB(0xFF, 0xFF, 0xFF);
}

FTCharacterStyle::FTCharacterStyle(FTHost* parent, const QString& name)
    : FTBase(parent), id(FTUtilities::getNewId()), styleName(name)
{
}

// Nearly everything is taken as defined, since a run has a value for each. The background counts
// only when the run uses it, and the mark only when the run is marked.
FTCharacterStyle::FTCharacterStyle(FTHost* parent, FTStyleRun& run) : FTBase(parent)
{
    backgroundColor = Defined<Color>(run.getBackgroundColor(), run.useBackgroundColor());
    bold.set(run.look().bold);
    italic.set(run.look().italic);
    strikeThrough.set(run.look().strikeThrough);
    underline.set(run.look().underline);
    scriptLevel.set(run.look().scriptLevel);
    textColor.set(run.look().textColor);
    fontName.set(run.font());
    fontSize.set(run.getFontSize());
    markColor = run.look().markColor;
    markOn = run.look().marked;
    markColorDefined = run.look().marked;
}

// The constructor supplies the name and a fresh id; copyCharacterPart then adds the attributes and
// leaves both alone. Binding to the parent throws when this style has no control.
std::shared_ptr<FTCharacterStyle> FTCharacterStyle::clone() const
{
    auto copy = std::make_shared<FTCharacterStyle>(parentControl, styleName);
    copyCharacterPart(*copy);
    return copy;
}

void FTCharacterStyle::copyCharacterPart(FTCharacterStyle& t) const
{
    static_cast<CharacterStyleAttributes&>(t) = *this;
    t.markColor = markColor;
    t.markColorDefined = markColorDefined;
    t.markOn = markOn;
}

bool FTCharacterStyle::isMarkDefined(bool& on) const
{
    on = markOn;
    return markColorDefined;
}

// Keeps the defined flag as it was, so an undefined size stays undefined. The size stops at 1000
// here and at 1 in makeFontSmaller.
void FTCharacterStyle::makeFontBigger()
{
    fontSize = Defined<int32_t>(std::min(fontSize.get() + 1, 1000), fontSize.isDefined());
}

void FTCharacterStyle::makeFontSmaller()
{
    fontSize = Defined<int32_t>(std::max(fontSize.get() - 1, 1), fontSize.isDefined());
}

void FTCharacterStyle::clearBackgroundColor()
{
    backgroundColor = Defined<Color>(white);
}

// Leaves the mark defined but off, which is different from a style that says nothing about marks;
// isMarkDefined reports the two facts separately.
void FTCharacterStyle::setMarkColor()
{
    markColor = white;
    markOn = false;
    markColorDefined = true;
}

void FTCharacterStyle::setMarkColor(const Color& color)
{
    markColor = color;
    markOn = true;
    markColorDefined = true;
}

// Defines every attribute set here, so the style actively removes bold, colors and the rest. Font
// name, font size and the mark stay as they are.
void FTCharacterStyle::setPlain()
{
    backgroundColor.set(white);
    bold.set(false);
    italic.set(false);
    strikeThrough.set(false);
    scriptLevel.set(0);
    textColor.set(Color::RGB(0, 0, 0));
    underline.set(false);
}

// ----- RTF and XML forms -----

FTCharacterStyle::FTCharacterStyle(FTHost* parent, const RTFCharacterStyle& s)
    : FTBase(parent), CharacterStyleAttributes(s), id(s.getStyleNumber()), styleName(s.getStyleName())
{
    // Setting the value to itself changes only the flag: strike-through becomes defined even where
    // the RTF style left it out.
    strikeThrough.set(strikeThrough.get());
}

// The attribute names must match those getXML writes. Only the background, script level, text
// color and mark have a stored flag (bcd, sld, tcd, md); the other attributes come back as
// defined.
FTCharacterStyle::FTCharacterStyle(FTHost* parent, const XmlAttributes& a) : FTBase(parent)
{
    using namespace FTXmlValues;
    id = readInt(a, u"sid");
    backgroundColor = Defined<Color>(readColor(a, u"bc", white), readBool(a, u"bcd"));
    bold.set(readBool(a, u"b"));
    fontName.set(a.Value(u"f").toString());
    // Within 1 to 1,000 points; 0 (none) stays 0, the control's default size.
    fontSize.set(std::clamp(readInt(a, u"s"), 0, 1000));
    italic.set(readBool(a, u"i"));
    markColor = readColor(a, u"mc", white);
    markOn = readBool(a, u"mo");
    markColorDefined = readBool(a, u"md");
    strikeThrough.set(readBool(a, u"st"));
    styleName = a.Value(u"n").toString();
    // Clamped to -1, 0 or 1, so a stored 5 is read as 1.
    scriptLevel = Defined<int32_t>(std::clamp(readInt(a, u"sl"), -1, 1), readBool(a, u"sld"));
    textColor = Defined<Color>(readColor(a, u"tc", white), readBool(a, u"tcd"));
    underline.set(readBool(a, u"u"));
}

void FTCharacterStyle::getXML(XmlWriter& w) const
{
    auto b = FTUtilities::booleanToString;
    auto c = FTUtilities::colorToString;
    w.WriteAttribute(u"n", styleName);
    w.WriteAttribute(u"sid", QString::number(id));
    w.WriteAttribute(u"bc", c(backgroundColor.get()));
    w.WriteAttribute(u"bcd", b(backgroundColor.isDefined()));
    w.WriteAttribute(u"b", b(bold.get()));
    w.WriteAttribute(u"f", fontName.get());
    w.WriteAttribute(u"s", QString::number(fontSize.get()));
    w.WriteAttribute(u"i", b(italic.get()));
    w.WriteAttribute(u"mc", c(markColor));
    w.WriteAttribute(u"mo", b(markOn));
    w.WriteAttribute(u"md", b(markColorDefined));
    w.WriteAttribute(u"sl", QString::number(scriptLevel.get()));
    w.WriteAttribute(u"sld", b(scriptLevel.isDefined()));
    w.WriteAttribute(u"st", b(strikeThrough.get()));
    w.WriteAttribute(u"tc", c(textColor.get()));
    w.WriteAttribute(u"tcd", b(textColor.isDefined()));
    w.WriteAttribute(u"u", b(underline.get()));
}

// With a target, the attributes go into the caller's style and nothing is registered; without one,
// a new style is filled and handed to the writer.
void FTCharacterStyle::getRTF(RTFWriter& writer, RTFCharacterStyle* target) const
{
    auto own = target ? nullptr : std::make_shared<RTFCharacterStyle>(styleName);
    RTFCharacterStyle& s = target ? *target : *own;
    s.bold.set(bold.get());
    s.fontName.set(fontName.get());
    s.fontSize.set(fontSize.get());
    s.italic.set(italic.get());
    s.strikeThrough.set(strikeThrough.get());
    s.underline.set(underline.get());
    // The two colors are passed on only when defined, because set() would turn an undefined color
    // into a defined one. The attributes above are written whatever their flag.
    if (backgroundColor.isDefined())
        s.backgroundColor.set(backgroundColor.get());
    if (textColor.isDefined())
        s.textColor.set(textColor.get());
    if (own)
        writer.addCharacterStyle(own);
}
