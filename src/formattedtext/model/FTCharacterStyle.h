#pragma once
// A set of character attributes in which each attribute carries its own
// defined flag: applying a style takes only what it defines.
#include "formattedtext/model/FTBase.h"
#include "framework/core/Color.h"

#include <QString>
#include <memory>

class FTStyleRun;
class RTFCharacterStyle;
class RTFWriter;
class XmlElement;

class FTCharacterStyle : public FTBase
{
public:
    FTCharacterStyle() = default;
    // A named style with a new id; nothing defined.
    FTCharacterStyle(FTHost* parent, const QString& name);
    // The look of a run; empty name, id 0.
    FTCharacterStyle(FTHost* parent, FTStyleRun& run);
    // A style of an RTF stylesheet: its number as id, its name, each
    // attribute the RTF style defines (strike-through always).
    FTCharacterStyle(FTHost* parent, const RTFCharacterStyle& style);
    // A style read from its element of the XML form.
    FTCharacterStyle(FTHost* parent, const XmlElement& element);

    // Same name, a new id, every attribute and flag. Always a character style.
    virtual std::shared_ptr<FTCharacterStyle> clone() const;

    Color getBackgroundColor() const { return backgroundColor; }
    bool getBold() const { return bold; }
    QString getFontName() const { return fontName; }
    int32_t getFontSize() const { return fontSize; }
    int32_t getId() const { return id; }
    bool getItalic() const { return italic; }
    Color getMarkColor() const { return markColor; }
    int32_t getScriptLevel() const { return scriptLevel; }
    bool getStrikeThrough() const { return strikeThrough; }
    QString getStyleName() const { return styleName; }
    Color getTextColor() const { return textColor; }
    bool getUnderline() const { return underline; }

    // The XML form: the style's attributes on its element.
    virtual void getXML(XmlElement& element) const;
    // Registers the style with the writer's stylesheet; with a target the
    // character part goes into that paragraph style, which the caller registers.
    void getRTF(RTFWriter& writer, RTFCharacterStyle* target = nullptr) const;

    bool isBackgroundColorDefined() const { return backgroundColorDefined; }
    bool isBoldDefined() const { return boldDefined; }
    bool isFontNameDefined() const { return fontNameDefined; }
    bool isFontSizeDefined() const { return fontSizeDefined; }
    bool isItalicDefined() const { return italicDefined; }
    // Reports the mark's on flag through `on`; answers whether the mark is defined.
    bool isMarkDefined(bool& on) const;
    bool isScriptLevelDefined() const { return scriptLevelDefined; }
    bool isStrikeThroughDefined() const { return strikeThroughDefined; }
    bool isTextColorDefined() const { return textColorDefined; }
    bool isUnderlineDefined() const { return underlineDefined; }

    void makeFontBigger();
    void makeFontSmaller();
    void setBackgroundColor();
    void setBackgroundColor(const Color& color);
    void setBold(bool value);
    void setFontName(const QString& value);
    void setFontSize(int32_t value);
    void setId(int32_t value) { id = value; }
    void setItalic(bool value);
    void setMarkColor();
    void setMarkColor(const Color& color);
    void setPlain();
    void setScriptLevel(int32_t value);
    void setStrikeThrough(bool value);
    void setStyleName(const QString& value) { styleName = value; }
    void setTextColor(const Color& value);
    void setUnderline(bool value);

protected:
    void copyCharacterPart(FTCharacterStyle& target) const;

    Color backgroundColor;
    bool backgroundColorDefined = false;
    bool bold = false;
    bool boldDefined = false;
    QString fontName;
    bool fontNameDefined = false;
    int32_t fontSize = 0;
    bool fontSizeDefined = false;
    int32_t id = 0;
    bool italic = false;
    bool italicDefined = false;
    Color markColor;
    bool markColorDefined = false;
    bool markOn = false;
    int32_t scriptLevel = 0;
    bool scriptLevelDefined = false;
    bool strikeThrough = false;
    bool strikeThroughDefined = false;
    QString styleName;
    Color textColor;
    bool textColorDefined = false;
    bool underline = false;
    bool underlineDefined = false;
};
