#include "formattedtext/model/FTCharacterStyle.h"

#include "formattedtext/model/FTStyleRun.h"
#include "formattedtext/model/FTUtilities.h"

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
