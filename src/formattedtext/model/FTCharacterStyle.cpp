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
    strikeThrough.set(strikeThrough.get());
}

FTCharacterStyle::FTCharacterStyle(FTHost* parent, const XmlElement& e) : FTBase(parent)
{
    using namespace FTXmlValues;
    id = readInt(e, QStringLiteral("sid"));
    backgroundColor = Defined<Color>(readColor(e, QStringLiteral("bc"), white), readBool(e, QStringLiteral("bcd")));
    bold.set(readBool(e, QStringLiteral("b")));
    fontName.set(e.GetAttribute(QStringLiteral("f")));
    // Within 1 to 1,000 points; 0 (none) stays 0, the control's default size.
    fontSize.set(std::clamp(readInt(e, QStringLiteral("s")), 0, 1000));
    italic.set(readBool(e, QStringLiteral("i")));
    markColor = readColor(e, QStringLiteral("mc"), white);
    markOn = readBool(e, QStringLiteral("mo"));
    markColorDefined = readBool(e, QStringLiteral("md"));
    strikeThrough.set(readBool(e, QStringLiteral("st")));
    styleName = e.GetAttribute(QStringLiteral("n"));
    scriptLevel = Defined<int32_t>(std::clamp(readInt(e, QStringLiteral("sl")), -1, 1), readBool(e, QStringLiteral("sld")));
    textColor = Defined<Color>(readColor(e, QStringLiteral("tc"), white), readBool(e, QStringLiteral("tcd")));
    underline.set(readBool(e, QStringLiteral("u")));
}

void FTCharacterStyle::getXML(XmlElement& e) const
{
    auto b = FTUtilities::booleanToString;
    auto c = FTUtilities::colorToString;
    e.SetAttribute(QStringLiteral("n"), styleName);
    e.SetAttribute(QStringLiteral("sid"), QString::number(id));
    e.SetAttribute(QStringLiteral("bc"), c(backgroundColor.get()));
    e.SetAttribute(QStringLiteral("bcd"), b(backgroundColor.isDefined()));
    e.SetAttribute(QStringLiteral("b"), b(bold.get()));
    e.SetAttribute(QStringLiteral("f"), fontName.get());
    e.SetAttribute(QStringLiteral("s"), QString::number(fontSize.get()));
    e.SetAttribute(QStringLiteral("i"), b(italic.get()));
    e.SetAttribute(QStringLiteral("mc"), c(markColor));
    e.SetAttribute(QStringLiteral("mo"), b(markOn));
    e.SetAttribute(QStringLiteral("md"), b(markColorDefined));
    e.SetAttribute(QStringLiteral("sl"), QString::number(scriptLevel.get()));
    e.SetAttribute(QStringLiteral("sld"), b(scriptLevel.isDefined()));
    e.SetAttribute(QStringLiteral("st"), b(strikeThrough.get()));
    e.SetAttribute(QStringLiteral("tc"), c(textColor.get()));
    e.SetAttribute(QStringLiteral("tcd"), b(textColor.isDefined()));
    e.SetAttribute(QStringLiteral("u"), b(underline.get()));
}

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
    if (backgroundColor.isDefined())
        s.backgroundColor.set(backgroundColor.get());
    if (textColor.isDefined())
        s.textColor.set(textColor.get());
    if (own)
        writer.addCharacterStyle(own);
}
