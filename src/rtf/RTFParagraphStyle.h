#pragma once
// One paragraph style of an RTF stylesheet: the character attributes of
// RTFCharacterStyle, the paragraph's own and a paragraph background.
#include "rtf/ParagraphStyleAttributes.h"
#include "rtf/RTFCharacterStyle.h"

class RTFParagraphStyle : public RTFCharacterStyle, public ParagraphStyleAttributes
{
public:
    using RTFCharacterStyle::RTFCharacterStyle;

    QByteArray getAttributes(const RTFWriter& writer) const override;

    Defined<Color> paragraphBackgroundColor;
};
