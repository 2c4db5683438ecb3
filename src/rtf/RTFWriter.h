#pragma once
// Builds one RTF document. The caller records page settings, stylesheet
// entries, paragraphs and their groups, attributes, text and pictures; the
// writer keeps them as contexts (one per paragraph, then one per group of
// it) and, when asked for the text, numbers the fonts, colours and
// styles in use and writes the tables, the page setup and the content.
// Attribute calls act on the open group, or on the paragraph when no group
// is open. The output is one line of ASCII.
#include "rtf/RTFCharacterStyle.h"
#include "rtf/RTFColorList.h"
#include "rtf/RTFContext.h"
#include "rtf/RTFDocumentAttributes.h"
#include "rtf/RTFFontList.h"
#include "rtf/RTFParagraphStyle.h"
#include "rtf/RTFUtilities.h"
#include "framework/core/Color.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <vector>

class RTFWriter
{
public:
    RTFWriter();
    RTFWriter(const RTFWriter&) = delete;
    RTFWriter& operator=(const RTFWriter&) = delete;

    // Stylesheet entries, numbered when written: paragraph styles first.
    void addCharacterStyle(std::shared_ptr<RTFCharacterStyle> style);
    void addParagraphStyle(std::shared_ptr<RTFParagraphStyle> style);

    // Structure
    void newParagraph();
    void startGroup(); // a new child of the paragraph; groups do not nest
    void endGroup();
    RTFContext& getContext();

    // Paragraph attributes (inches, a multiple of single spacing)
    void setAlignment(RTFUtilities::RTFAlignment alignment) { getContext().alignment = alignment; }
    void setBeforeSpace(double inches) { getContext().extra().beforeSpace = inches; }
    void setAfterSpace(double inches) { getContext().extra().afterSpace = inches; }
    void setLineSpacing(double multiple) { getContext().extra().lineSpacing = multiple; }
    void setLeftMargin(double inches) { getContext().extra().leftMargin = inches; }
    void setRightMargin(double inches) { getContext().extra().rightMargin = inches; }
    void setFirstIndent(double inches) { getContext().extra().firstIndent = inches; }
    void setParagraphBackgroundColor(const Color& color);
    void setPageBreak() { getContext().pageBreak = true; }
    void setParagraphStyle(const QString& name) { getContext().extra().paragraphStyleName = name; }
    void addTabStop(double inches) { getContext().addTabStop(inches); }

    // Character attributes (points)
    void setFont(const QString& name) { getContext().font = name; }
    void setFontSize(int32_t points) { getContext().fontSize = points; }
    void setBold() { getContext().bold = true; }
    void setItalic() { getContext().italic = true; }
    void setUnderline() { getContext().underline = true; }
    void setStrikeThrough() { getContext().strikeThrough = true; }
    void setPlain() { getContext().plain = true; }
    void setForegroundColor(const Color& color);
    void setBackgroundColor(const Color& color);
    void setSubscript(int32_t points) { getContext().setSubscript(points); }
    void setSuperscript(int32_t points) { getContext().setSuperscript(points); }
    void setCharacterStyle(const QString& name) { getContext().extra().characterStyleName = name; }
    void setHyperLink(const QString& target) { getContext().extra().HyperLink = target; }

    // Content
    void setText(const QString& text);
    // A complete picture group, as RTFUtilities::pictureToRTF makes it.
    void setPicture(const QByteArray& group);

    // Document (inches)
    void setPageSize(double width, double height);
    void setDocumentMargins(double left, double right, double top, double bottom);

    // The whole document; the same text every time it is asked for.
    QByteArray getRTF();

    // Lookups for the contexts and styles while the content is written.
    QByteArray getFontNumber(const QString& name) const;
    QByteArray getColorNumber(const Color& color) const;
    QByteArray GetHyperLinkColorNumber() const;
    QByteArray getCharacterStyle(const QString& name) const;
    QByteArray getParagraphStyle(const QString& name) const;

private:
    void findFontsAndColors();
    void writeFontTable(QByteArray& out);
    void writeColorTable(QByteArray& out);
    void writeStylesheet(QByteArray& out);
    void writePreliminaries(QByteArray& out) const;
    void writeContent(QByteArray& out) const;

    std::vector<std::shared_ptr<RTFCharacterStyle>> characterStyles;
    std::vector<std::shared_ptr<RTFParagraphStyle>> paragraphStyles;
    RTFFontList fontList;
    RTFColorList colorList;
    int32_t iHyperlinkColor = -1;
    RTFContext& newContext();
    const RTFContext& contextAt(size_t i) const;

    RTFContext defaultContext;
    // Every paragraph and group in the order made, each paragraph followed
    // by its groups (those made before the first paragraph belong to the
    // default context), in blocks that never move: a letter's thousands of
    // runs take a few blocks of memory, not one each.
    std::vector<std::unique_ptr<RTFContext[]>> contextBlocks;
    size_t contextCount = 0;
    std::vector<size_t> paragraphStarts; // where each paragraph is among them
    QByteArray texts;       // the contexts' texts, escaped, one after another
    qsizetype pictureBytes = 0; // of the pictures set, for the room the RTF takes
    RTFContext* currentContext;
    RTFContext* subcontext = nullptr;
    RTFDocumentAttributes docAttributes;
};
