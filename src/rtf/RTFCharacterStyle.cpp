#include "rtf/RTFCharacterStyle.h"

#include "rtf/RTFColorList.h"
#include "rtf/RTFWriter.h"

RTFCharacterStyle::RTFCharacterStyle(const RTFStyleAttributes& attributes)
{
    if (attributes.useBackgroundColor)
        setBackgroundColor(attributes.backgroundColor);
    setBold(attributes.bold);
    setFontName(attributes.font.font);
    setFontSize(attributes.fontSize);
    setItalic(attributes.italic);
    setScriptLevel(attributes.scriptLevel);
    setStrikeThrough(attributes.strikeThrough);
    if (attributes.useForegroundColor)
        setTextColor(attributes.textColor);
    setUnderline(attributes.underline);
}

RTFCharacterStyle::RTFCharacterStyle(const QString& name)
    : styleName(name)
{
}

void RTFCharacterStyle::findColors(RTFColorList& colors) const
{
    if (backgroundColorDefined)
        colors.add(backgroundColor);
    if (textColorDefined)
        colors.add(textColor);
}

// Font, size and the four flags by value; the colours by their Defined flags.
QByteArray RTFCharacterStyle::getAttributes(const RTFWriter& writer) const
{
    QByteArray out;
    if (!fontName.isEmpty())
        out += writer.getFontNumber(fontName) + ' ';
    if (fontSize > 0)
        out += "\\fs" + QByteArray::number(int64_t(fontSize) * 2) + ' ';
    if (bold)
        out += "\\b ";
    if (italic)
        out += "\\i ";
    if (underline)
        out += "\\ul ";
    if (strikeThrough)
        out += "\\strike ";
    if (textColorDefined)
        out += "\\cf" + writer.getColorNumber(textColor) + ' ';
    if (backgroundColorDefined)
        out += "\\cb" + writer.getColorNumber(backgroundColor) + ' ';
    return out;
}
