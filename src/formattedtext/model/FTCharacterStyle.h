#pragma once
// A named set of character attributes, each with its own defined flag:
// applying a style takes only what it defines.
#include "formattedtext/model/FTBase.h"
#include "rtf/CharacterStyleAttributes.h"
#include "framework/core/Color.h"

#include <QString>
#include <memory>

class FTStyleRun;
class RTFCharacterStyle;
class RTFWriter;
class XmlAttributes;
class XmlWriter;

class FTCharacterStyle : public FTBase, public CharacterStyleAttributes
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
    // A style read from the attributes of its element of the XML form.
    FTCharacterStyle(FTHost* parent, const XmlAttributes& attributes);

    // Same name, a new id, every attribute and flag. Always a character style.
    virtual std::shared_ptr<FTCharacterStyle> clone() const;

    int32_t getId() const { return id; }
    Color getMarkColor() const { return markColor; }
    QString getStyleName() const { return styleName; }

    // The XML form: the style's attributes on the element just started.
    virtual void getXML(XmlWriter& writer) const;
    // Registers the style with the writer's stylesheet; with a target the
    // character part goes into that paragraph style, which the caller registers.
    void getRTF(RTFWriter& writer, RTFCharacterStyle* target = nullptr) const;

    // Reports the mark's on flag through `on`; answers whether the mark is defined.
    bool isMarkDefined(bool& on) const;

    void makeFontBigger();
    void makeFontSmaller();
    // The background back to none: white, undefined.
    void clearBackgroundColor();
    void setId(int32_t value) { id = value; }
    void setMarkColor();
    void setMarkColor(const Color& color);
    void setPlain();
    void setStyleName(const QString& value) { styleName = value; }

protected:
    void copyCharacterPart(FTCharacterStyle& target) const;

    int32_t id = 0;
    Color markColor;
    bool markColorDefined = false;
    bool markOn = false;
    QString styleName;
};
