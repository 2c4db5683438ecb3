#pragma once
// A named paragraph style: a character style extended by seven paragraph
// attributes, each with its own defined flag.
#include "formattedtext/model/FTCharacterStyle.h"

class FTParagraph;
class RTFParagraphStyle;

class FTParagraphStyle : public FTCharacterStyle
{
public:
    FTParagraphStyle() = default;
    FTParagraphStyle(FTHost* parent, const QString& name) : FTCharacterStyle(parent, name) {}
    // The paragraph's attributes, none marked defined, and its background
    // (the one defined attribute). No control, empty name, id 0.
    explicit FTParagraphStyle(FTParagraph& paragraph);
    // A paragraph style of an RTF stylesheet (lengths in inches); its
    // paragraph background is not taken.
    FTParagraphStyle(FTHost* parent, const RTFParagraphStyle& style);
    // A style read from its element of the XML form: alignment, line
    // spacing and the spaces stay undefined, as the form does not carry it.
    FTParagraphStyle(FTHost* parent, const XmlElement& element);

    void getXML(XmlElement& element) const override;
    void getRTF(RTFWriter& writer) const;

    double getAfterSpace() const { return afterSpace; }
    int32_t getAlignment() const { return alignment; }
    double getBeforeSpace() const { return beforeSpace; }
    double getFirstIndent() const { return firstIndent; }
    double getLeftMargin() const { return leftMargin; }
    double getLineSpacing() const { return lineSpacing; }
    double getRightMargin() const { return rightMargin; }
    bool isAfterSpaceDefined() const { return afterSpaceDefined; }
    bool isAlignmentDefined() const { return alignmentDefined; }
    bool isBeforeSpaceDefined() const { return beforeSpaceDefined; }
    bool isFirstIndentDefined() const { return firstIndentDefined; }
    bool isLeftMarginDefined() const { return leftMarginDefined; }
    bool isLineSpacingDefined() const { return lineSpacingDefined; }
    bool isRightMarginDefined() const { return rightMarginDefined; }
    void setAfterSpace(double v) { afterSpace = v; afterSpaceDefined = true; }
    void setAlignment(int32_t v) { alignment = v; alignmentDefined = true; }
    void setBeforeSpace(double v) { beforeSpace = v; beforeSpaceDefined = true; }
    void setFirstIndent(double v) { firstIndent = v; firstIndentDefined = true; }
    void setLeftMargin(double v) { leftMargin = v; leftMarginDefined = true; }
    void setLineSpacing(double v) { lineSpacing = v; lineSpacingDefined = true; }
    void setRightMargin(double v) { rightMargin = v; rightMarginDefined = true; }

private:
    double afterSpace = 0;
    bool afterSpaceDefined = false;
    int32_t alignment = -1;
    bool alignmentDefined = false;
    double beforeSpace = 0;
    bool beforeSpaceDefined = false;
    double firstIndent = 0;
    bool firstIndentDefined = false;
    double leftMargin = 0;
    bool leftMarginDefined = false;
    double lineSpacing = 1.0;
    bool lineSpacingDefined = false;
    double rightMargin = 0;
    bool rightMarginDefined = false;
};
