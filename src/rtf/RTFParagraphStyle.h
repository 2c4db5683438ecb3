#pragma once
// One paragraph style of an RTF stylesheet: the character attributes of
// RTFCharacterStyle and the paragraph's own (lengths in inches, alignment
// 1 left, 2 centre, 3 right, line spacing as a multiple of single spacing).
#include "rtf/RTFCharacterStyle.h"

class RTFParagraphStyle : public RTFCharacterStyle
{
public:
    using RTFCharacterStyle::RTFCharacterStyle;

    QByteArray getAttributes(const RTFWriter& writer) const override;

    double getAfterSpace() const { return afterSpace; }
    int32_t getAlignment() const { return alignment; }
    double getBeforeSpace() const { return beforeSpace; }
    double getFirstIndent() const { return firstIndent; }
    double getLeftMargin() const { return leftMargin; }
    double getLineSpacing() const { return lineSpacing; }
    Color getParagraphBackgroundColor() const { return paragraphBackgroundColor; }
    double getRightMargin() const { return rightMargin; }

    bool isAfterSpaceDefined() const { return afterSpaceDefined; }
    bool isAlignmentDefined() const { return alignmentDefined; }
    bool isBeforeSpaceDefined() const { return beforeSpaceDefined; }
    bool isFirstIndentDefined() const { return firstIndentDefined; }
    bool isLeftMarginDefined() const { return leftMarginDefined; }
    bool isLineSpacingDefined() const { return lineSpacingDefined; }
    bool isParagraphBackgroundColorDefined() const { return paragraphBackgroundColorDefined; }
    bool isRightMarginDefined() const { return rightMarginDefined; }

    void setAfterSpace(double value) { afterSpace = value; afterSpaceDefined = true; }
    void setAlignment(int32_t value) { alignment = value; alignmentDefined = true; }
    void setBeforeSpace(double value) { beforeSpace = value; beforeSpaceDefined = true; }
    void setFirstIndent(double value) { firstIndent = value; firstIndentDefined = true; }
    void setLeftMargin(double value) { leftMargin = value; leftMarginDefined = true; }
    void setLineSpacing(double value) { lineSpacing = value; lineSpacingDefined = true; }
    void setParagraphBackgroundColor(const Color& value)
    {
        paragraphBackgroundColor = value;
        paragraphBackgroundColorDefined = true;
    }
    void setRightMargin(double value) { rightMargin = value; rightMarginDefined = true; }

private:
    double afterSpace = 0;
    bool afterSpaceDefined = false;
    int32_t alignment = 0;
    bool alignmentDefined = false;
    double beforeSpace = 0;
    bool beforeSpaceDefined = false;
    double firstIndent = 0;
    bool firstIndentDefined = false;
    double leftMargin = 0;
    bool leftMarginDefined = false;
    double lineSpacing = 0;
    bool lineSpacingDefined = false;
    Color paragraphBackgroundColor;
    bool paragraphBackgroundColorDefined = false;
    double rightMargin = 0;
    bool rightMarginDefined = false;
};
