/*
 * Carries character formatting from a writer's state, or from attributes set one by one, into
 * stylesheet control words. findColors hands the defined colours to a colour list, while
 * getAttributes takes font and colour numbers from the writer and writes just what is switched on.
 */
#include "rtf/RTFCharacterStyle.h"

#include "rtf/RTFColorList.h"
#include "rtf/RTFWriter.h"

RTFCharacterStyle::RTFCharacterStyle(const RTFStyleAttributes& attributes)
{
    if (attributes.useBackgroundColor)
        backgroundColor.set(attributes.backgroundColor);
    // Set even when false or zero, so these attributes count as defined whatever the state holds;
    // only the two colours can stay undefined.
    bold.set(attributes.bold);
    fontName.set(attributes.font.font);
    fontSize.set(attributes.fontSize);
    italic.set(attributes.italic);
    scriptLevel.set(attributes.scriptLevel);
    strikeThrough.set(attributes.strikeThrough);
    if (attributes.useForegroundColor)
        textColor.set(attributes.textColor);
    underline.set(attributes.underline);
}

RTFCharacterStyle::RTFCharacterStyle(const QString& name)
    : styleName(name)
{
}

void RTFCharacterStyle::findColors(RTFColorList& colors) const
{
    if (backgroundColor.isDefined())
        colors.add(backgroundColor.get());
    if (textColor.isDefined())
        colors.add(textColor.get());
}

// Font, size and the four flags by value; the colours by their Defined flags.
QByteArray RTFCharacterStyle::getAttributes(const RTFWriter& writer) const
{
    QByteArray out;
    if (!fontName.get().isEmpty())
        out += writer.getFontNumber(fontName.get()) + ' ';
    // \fs counts half points, so 12 points become \fs24; the product is taken in 64 bits so that
    // it cannot overflow.
    if (fontSize.get() > 0)
        out += "\\fs" + QByteArray::number(int64_t(fontSize.get()) * 2) + ' ';
    if (bold.get())
        out += "\\b ";
    if (italic.get())
        out += "\\i ";
    if (underline.get())
        out += "\\ul ";
    if (strikeThrough.get())
        out += "\\strike ";
    if (textColor.isDefined())
        out += "\\cf" + writer.getColorNumber(textColor.get()) + ' ';
    if (backgroundColor.isDefined())
        out += "\\cb" + writer.getColorNumber(backgroundColor.get()) + ' ';
    return out;
}
