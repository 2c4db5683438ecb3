#pragma once
// Builds one RTF document. The caller records page settings, stylesheet
// entries, paragraphs and their groups, attributes, text and pictures; the
// writer keeps the open paragraph as contexts (one for the paragraph, then
// one per group of it) and writes it out when the next one begins, its
// fonts and colours numbered in the order met; when asked for the text it
// writes the tables and the page setup before what it wrote. So a long
// letter is held once, as the RTF it becomes, not also as a record of
// every run. Attribute calls act on the open group, or on the paragraph
// when no group is open. The output is one line of ASCII.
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

#include <deque>
#include <memory>
#include <optional>
#include <vector>

// Paragraphs as a writer wrote them, one after another, so that a later
// document can take their bytes as they stand instead of writing them
// again: what they write depends on nothing but the paragraphs and the
// numbers their fonts and colours have.
struct RTFKeptParagraphs
{
    struct Font
    {
        QString name;
        bool symbol;
        int position; // in the font table when they were written
    };
    struct Shade
    {
        Color color;
        int position; // in the colour table, likewise
    };
    // "{\pard ..." of the first to the last one's text, without its end.
    QByteArray bytes;
    // The fonts and colours they register, each once, in the order met.
    std::vector<Font> fonts;
    std::vector<Shade> colors;
    void add(const QString& name, bool symbol);
    void add(const Color& color);
};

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
    // The paragraph is right-to-left (\rtlpar).
    void setRightToLeft() { getContext().extra().rightToLeft = true; }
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

    // The paragraphs recorded from now on, up to endKeeping, are kept
    // together: endKeeping ends the last of them and answers them as
    // written; none when one names what only the end of the document knows
    // (a style, the link colour), which keeping cannot hold.
    void beginKeeping();
    std::optional<RTFKeptParagraphs> endKeeping();
    // Writes kept paragraphs as the next ones, as the same paragraphs
    // recorded anew would be written, when their fonts and colours still
    // have the numbers they had; else false, and the caller records them
    // anew. Their bytes become a piece of the document as they stand, not
    // copied (never while keeping).
    bool writeKept(const RTFKeptParagraphs& paragraphs);

    // Room for the RTF the caller expects, taken at once.
    void reserve(qsizetype bytes) { content.reserve(bytes); }

    // The whole document, once everything is recorded; the same text every
    // time it is asked for.
    QByteArray getRTF();
    // The same, as the pieces that make it one after another (the tables,
    // what was written anew, each kept paragraphs' bytes shared with their
    // keeper), so that a long document is never put together in memory.
    std::vector<QByteArray> getPieces();

    // Lookups for the contexts and styles while the content is written.
    // The symbol font of the name when `symbol` (RTFFontList).
    QByteArray getFontNumber(const QString& name, bool symbol = false) const;
    QByteArray getColorNumber(const Color& color) const;
    QByteArray GetHyperLinkColorNumber() const;
    QByteArray getCharacterStyle(const QString& name) const;
    QByteArray getParagraphStyle(const QString& name) const;

private:
    void finishParagraph();
    // The tables and the page set-up before the pieces, the end after them,
    // the marks put right: once.
    void finish();
    // What was written anew since the last piece becomes a piece of its own.
    void closePiece();
    void countDefault();
    // The end of the paragraph written last, once another follows it.
    void endWrittenParagraph();
    void writeFontTable(QByteArray& out) const;
    void writeColorTable(QByteArray& out);
    void writeStylesheet(QByteArray& out);
    void writePreliminaries(QByteArray& out) const;
    // What only the end knows (a style's reference, the link colour's
    // number) goes into the content as a mark, put right in getRTF.
    QByteArray mark(char kind, const QString& name) const;
    void appendResolved(QByteArray& out, const QByteArray& marked) const;

    std::vector<std::shared_ptr<RTFCharacterStyle>> characterStyles;
    std::vector<std::shared_ptr<RTFParagraphStyle>> paragraphStyles;
    RTFFontList fontList;
    RTFColorList colorList;
    int32_t iHyperlinkColor = -1;

    RTFContext defaultContext;
    // The open paragraph's context and its groups (before the first
    // paragraph, the default context's groups), in a deque so that they
    // never move while the paragraph is recorded.
    std::deque<RTFContext> contexts;
    QByteArray texts; // their texts, escaped, one after another
    RTFContext* currentContext;
    RTFContext* subcontext = nullptr;
    bool paragraphOpen = false;
    bool defaultCounted = false;
    // A paragraph is written whose end ("\\par}" or, the last, "}") is not.
    bool endPending = false;
    // The paragraphs written anew since the last piece; then, once asked
    // for, the document when it has no pieces.
    QByteArray content;
    // The document's pieces before `content`, and whether each was written
    // anew (may hold marks) or kept; once asked for, the whole document.
    struct Piece
    {
        QByteArray bytes;
        bool fresh;
    };
    std::vector<Piece> pieces;
    // The paragraphs being kept, and where in `content` they begin.
    std::optional<RTFKeptParagraphs> keeping;
    qsizetype keepingFrom = 0;
    bool finished = false;
    // The names the content's marks stand for, and whether it holds any.
    mutable std::vector<QString> markedNames;
    mutable bool marked = false;
    RTFDocumentAttributes docAttributes;
};
