#pragma once
// A named paragraph style: a character style extended by seven paragraph
// attributes, each with its own defined flag.
#include "formattedtext/model/FTCharacterStyle.h"
#include "rtf/ParagraphStyleAttributes.h"

class FTParagraph;
class RTFParagraphStyle;

class FTParagraphStyle : public FTCharacterStyle, public ParagraphStyleAttributes
{
public:
    FTParagraphStyle() : ParagraphStyleAttributes(undefined()) {}
    FTParagraphStyle(FTHost* parent, const QString& name)
        : FTCharacterStyle(parent, name), ParagraphStyleAttributes(undefined())
    {
    }
    // The paragraph's attributes, none marked defined, and its background
    // (the one defined attribute). No control, empty name, id 0.
    explicit FTParagraphStyle(FTParagraph& paragraph);
    // A paragraph style of an RTF stylesheet (lengths in inches); its
    // paragraph background is not taken.
    FTParagraphStyle(FTHost* parent, const RTFParagraphStyle& style);
    // A style read from the attributes of its element of the XML form:
    // alignment, line spacing and the spaces stay undefined, as the form
    // does not carry it.
    FTParagraphStyle(FTHost* parent, const XmlAttributes& attributes);

    void getXML(XmlWriter& writer) const override;
    void getRTF(RTFWriter& writer) const;

private:
    // Nothing defined; alignment -1 (none) and single spacing.
    static ParagraphStyleAttributes undefined();
};
