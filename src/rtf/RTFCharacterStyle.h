#pragma once
// One character style of an RTF stylesheet: a name, a number and the
// character attributes it defines. Filled by the stylesheet reader and by the
// document model's styles for writing; the writer turns it into stylesheet
// text (getAttributes).
#include "rtf/CharacterStyleAttributes.h"
#include "rtf/RTFStyleAttributes.h"

#include <QString>

#include <cstdint>

class RTFColorList;
class RTFWriter;

class RTFCharacterStyle : public CharacterStyleAttributes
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

    QString getStyleName() const { return styleName; }
    int32_t getStyleNumber() const { return styleNumber; }
    void SetStyleName(const QString& value) { styleName = value; }
    void setStyleNumber(int32_t value) { styleNumber = value; }

private:
    QString styleName;
    int32_t styleNumber = 0;
};
