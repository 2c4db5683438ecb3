#pragma once
// One character style of an RTF stylesheet: a name, a number and character
// attributes, each with a Defined flag that says whether the style sets it.
// Filled by the stylesheet reader and by the document model's styles for
// writing; the writer turns it into stylesheet text (getAttributes).
#include "rtf/RTFStyleAttributes.h"
#include "framework/core/Color.h"

#include <QString>

#include <cstdint>

class RTFColorList;
class RTFWriter;

class RTFCharacterStyle
{
public:
    // The current character state as a style: no name, number 0; both
    // colours defined only when the state uses them.
    explicit RTFCharacterStyle(const RTFStyleAttributes& attributes);
    explicit RTFCharacterStyle(const QString& name);
    virtual ~RTFCharacterStyle() = default;

    // Registers the defined background and text colours.
    void findColors(RTFColorList& colors) const;
    // The control words of the style's attributes, as a stylesheet entry and
    // a style reference carry them.
    virtual QByteArray getAttributes(const RTFWriter& writer) const;

    Color getBackgroundColor() const { return backgroundColor; }
    bool getBold() const { return bold; }
    QString getFontName() const { return fontName; }
    int32_t getFontSize() const { return fontSize; }
    bool getItalic() const { return italic; }
    int32_t getScriptLevel() const { return scriptLevel; }
    bool getStrikeThrough() const { return strikeThrough; }
    QString getStyleName() const { return styleName; }
    int32_t getStyleNumber() const { return styleNumber; }
    Color getTextColor() const { return textColor; }
    bool getUnderline() const { return underline; }

    bool isBackgroundColorDefined() const { return backgroundColorDefined; }
    bool isBoldDefined() const { return boldDefined; }
    bool isFontNameDefined() const { return fontNameDefined; }
    bool isFontSizeDefined() const { return fontSizeDefined; }
    bool isItalicDefined() const { return italicDefined; }
    bool isScriptLevelDefined() const { return scriptLevelDefined; }
    bool isStrikeThroughDefined() const { return strikeThroughDefined; }
    bool isTextColorDefined() const { return textColorDefined; }
    bool isUnderlineDefined() const { return underlineDefined; }

    void setBackgroundColor(const Color& value) { backgroundColor = value; backgroundColorDefined = true; }
    void setBold(bool value) { bold = value; boldDefined = true; }
    void setFontName(const QString& value) { fontName = value; fontNameDefined = true; }
    void setFontSize(int32_t value) { fontSize = value; fontSizeDefined = true; }
    void setItalic(bool value) { italic = value; italicDefined = true; }
    void setScriptLevel(int32_t value) { scriptLevel = value; scriptLevelDefined = true; }
    void setStrikeThrough(bool value) { strikeThrough = value; strikeThroughDefined = true; }
    void SetStyleName(const QString& value) { styleName = value; }
    void setStyleNumber(int32_t value) { styleNumber = value; }
    void setTextColor(const Color& value) { textColor = value; textColorDefined = true; }
    void setUnderline(bool value) { underline = value; underlineDefined = true; }

private:
    Color backgroundColor;
    bool backgroundColorDefined = false;
    bool bold = false;
    bool boldDefined = false;
    QString fontName;
    bool fontNameDefined = false;
    int32_t fontSize = 0;
    bool fontSizeDefined = false;
    bool italic = false;
    bool italicDefined = false;
    int32_t scriptLevel = 0;
    bool scriptLevelDefined = false;
    bool strikeThrough = false;
    bool strikeThroughDefined = false;
    QString styleName;
    int32_t styleNumber = 0;
    Color textColor;
    bool textColorDefined = false;
    bool underline = false;
    bool underlineDefined = false;
};
