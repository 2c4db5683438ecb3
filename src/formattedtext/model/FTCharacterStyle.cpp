#include "formattedtext/model/FTCharacterStyle.h"

#include "formattedtext/model/FTStyleRun.h"
#include "formattedtext/model/FTUtilities.h"
#include "formattedtext/model/FTXmlValues.h"
#include "rtf/RTFCharacterStyle.h"
#include "rtf/RTFWriter.h"
#include "framework/core/XmlElement.h"

#include <algorithm>

namespace {
const Color white = Color::RGB(0xFF, 0xFF, 0xFF);
}

FTCharacterStyle::FTCharacterStyle(FTHost* parent, const QString& name)
    : FTBase(parent), id(FTUtilities::getNewId()), styleName(name)
{
}

FTCharacterStyle::FTCharacterStyle(FTHost* parent, FTStyleRun& run) : FTBase(parent)
{
    backgroundColor = run.getBackgroundColor();
    backgroundColorDefined = run.useBackgroundColor();
    setBold(run.bold);
    setItalic(run.italic);
    setStrikeThrough(run.strikeThrough);
    setUnderline(run.underline);
    setScriptLevel(run.scriptLevel);
    setTextColor(run.textColor);
    setFontName(run.font());
    setFontSize(run.getFontSize());
    markColor = run.markColor;
    markOn = run.marked;
    markColorDefined = run.marked;
}

std::shared_ptr<FTCharacterStyle> FTCharacterStyle::clone() const
{
    auto copy = std::make_shared<FTCharacterStyle>(parentControl, styleName);
    copyCharacterPart(*copy);
    return copy;
}

void FTCharacterStyle::copyCharacterPart(FTCharacterStyle& t) const
{
    t.backgroundColor = backgroundColor;
    t.backgroundColorDefined = backgroundColorDefined;
    t.bold = bold;
    t.boldDefined = boldDefined;
    t.fontName = fontName;
    t.fontNameDefined = fontNameDefined;
    t.fontSize = fontSize;
    t.fontSizeDefined = fontSizeDefined;
    t.italic = italic;
    t.italicDefined = italicDefined;
    t.markColor = markColor;
    t.markColorDefined = markColorDefined;
    t.markOn = markOn;
    t.scriptLevel = scriptLevel;
    t.scriptLevelDefined = scriptLevelDefined;
    t.strikeThrough = strikeThrough;
    t.strikeThroughDefined = strikeThroughDefined;
    t.textColor = textColor;
    t.textColorDefined = textColorDefined;
    t.underline = underline;
    t.underlineDefined = underlineDefined;
}

bool FTCharacterStyle::isMarkDefined(bool& on) const
{
    on = markOn;
    return markColorDefined;
}

void FTCharacterStyle::makeFontBigger()
{
    fontSize = std::min(fontSize + 1, 1000);
}

void FTCharacterStyle::makeFontSmaller()
{
    fontSize = std::max(fontSize - 1, 1);
}

void FTCharacterStyle::setBackgroundColor()
{
    backgroundColor = white;
    backgroundColorDefined = false;
}

void FTCharacterStyle::setBackgroundColor(const Color& color)
{
    backgroundColor = color;
    backgroundColorDefined = true;
}

void FTCharacterStyle::setBold(bool value)
{
    bold = value;
    boldDefined = true;
}

void FTCharacterStyle::setFontName(const QString& value)
{
    fontName = value;
    fontNameDefined = true;
}

void FTCharacterStyle::setFontSize(int32_t value)
{
    fontSize = value;
    fontSizeDefined = true;
}

void FTCharacterStyle::setItalic(bool value)
{
    italic = value;
    italicDefined = true;
}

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

void FTCharacterStyle::setPlain()
{
    setBackgroundColor(white);
    setBold(false);
    setItalic(false);
    setStrikeThrough(false);
    setScriptLevel(0);
    setTextColor(Color::RGB(0, 0, 0));
    setUnderline(false);
}

void FTCharacterStyle::setScriptLevel(int32_t value)
{
    scriptLevel = value;
    scriptLevelDefined = true;
}

void FTCharacterStyle::setStrikeThrough(bool value)
{
    strikeThrough = value;
    strikeThroughDefined = true;
}

void FTCharacterStyle::setTextColor(const Color& value)
{
    textColor = value;
    textColorDefined = true;
}

void FTCharacterStyle::setUnderline(bool value)
{
    underline = value;
    underlineDefined = true;
}

// ----- RTF and XML forms -----

FTCharacterStyle::FTCharacterStyle(FTHost* parent, const RTFCharacterStyle& s) : FTBase(parent)
{
    id = s.getStyleNumber();
    styleName = s.getStyleName();
    backgroundColor = s.getBackgroundColor();
    backgroundColorDefined = s.isBackgroundColorDefined();
    bold = s.getBold();
    boldDefined = s.isBoldDefined();
    fontName = s.getFontName();
    fontNameDefined = s.isFontNameDefined();
    fontSize = s.getFontSize();
    fontSizeDefined = s.isFontSizeDefined();
    italic = s.getItalic();
    italicDefined = s.isItalicDefined();
    scriptLevel = s.getScriptLevel();
    scriptLevelDefined = s.isScriptLevelDefined();
    strikeThrough = s.getStrikeThrough();
    strikeThroughDefined = true;
    textColor = s.getTextColor();
    textColorDefined = s.isTextColorDefined();
    underline = s.getUnderline();
    underlineDefined = s.isUnderlineDefined();
}

FTCharacterStyle::FTCharacterStyle(FTHost* parent, const XmlElement& e) : FTBase(parent)
{
    using namespace FTXmlValues;
    id = readInt(e, QStringLiteral("sid"));
    backgroundColor = readColor(e, QStringLiteral("bc"), white);
    backgroundColorDefined = readBool(e, QStringLiteral("bcd"));
    setBold(readBool(e, QStringLiteral("b")));
    setFontName(e.GetAttribute(QStringLiteral("f")));
    // Within 1 to 1,000 points; 0 (none) stays 0, the control's default size.
    setFontSize(std::clamp(readInt(e, QStringLiteral("s")), 0, 1000));
    setItalic(readBool(e, QStringLiteral("i")));
    markColor = readColor(e, QStringLiteral("mc"), white);
    markOn = readBool(e, QStringLiteral("mo"));
    markColorDefined = readBool(e, QStringLiteral("md"));
    setStrikeThrough(readBool(e, QStringLiteral("st")));
    styleName = e.GetAttribute(QStringLiteral("n"));
    scriptLevel = std::clamp(readInt(e, QStringLiteral("sl")), -1, 1);
    scriptLevelDefined = readBool(e, QStringLiteral("sld"));
    textColor = readColor(e, QStringLiteral("tc"), white);
    textColorDefined = readBool(e, QStringLiteral("tcd"));
    setUnderline(readBool(e, QStringLiteral("u")));
}

void FTCharacterStyle::getXML(XmlElement& e) const
{
    auto b = FTUtilities::booleanToString;
    auto c = FTUtilities::colorToString;
    e.SetAttribute(QStringLiteral("n"), styleName);
    e.SetAttribute(QStringLiteral("sid"), QString::number(id));
    e.SetAttribute(QStringLiteral("bc"), c(backgroundColor));
    e.SetAttribute(QStringLiteral("bcd"), b(backgroundColorDefined));
    e.SetAttribute(QStringLiteral("b"), b(bold));
    e.SetAttribute(QStringLiteral("f"), fontName);
    e.SetAttribute(QStringLiteral("s"), QString::number(fontSize));
    e.SetAttribute(QStringLiteral("i"), b(italic));
    e.SetAttribute(QStringLiteral("mc"), c(markColor));
    e.SetAttribute(QStringLiteral("mo"), b(markOn));
    e.SetAttribute(QStringLiteral("md"), b(markColorDefined));
    e.SetAttribute(QStringLiteral("sl"), QString::number(scriptLevel));
    e.SetAttribute(QStringLiteral("sld"), b(scriptLevelDefined));
    e.SetAttribute(QStringLiteral("st"), b(strikeThrough));
    e.SetAttribute(QStringLiteral("tc"), c(textColor));
    e.SetAttribute(QStringLiteral("tcd"), b(textColorDefined));
    e.SetAttribute(QStringLiteral("u"), b(underline));
}

void FTCharacterStyle::getRTF(RTFWriter& writer, RTFCharacterStyle* target) const
{
    auto own = target ? nullptr : std::make_shared<RTFCharacterStyle>(styleName);
    RTFCharacterStyle& s = target ? *target : *own;
    s.setBold(bold);
    s.setFontName(fontName);
    s.setFontSize(fontSize);
    s.setItalic(italic);
    s.setStrikeThrough(strikeThrough);
    s.setUnderline(underline);
    if (backgroundColorDefined)
        s.setBackgroundColor(backgroundColor);
    if (textColorDefined)
        s.setTextColor(textColor);
    if (own)
        writer.addCharacterStyle(own);
}
