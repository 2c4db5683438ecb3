/*
 * Carries a plain document model to RTF and back, so that a test can compare the two models with
 * ==. Write opens a paragraph, sets its attributes, then writes each item as a group of its own.
 * Reader goes the other way: events append items to one pending paragraph, and a paragraph end
 * fills in its attributes and moves it to the document. Both sides must agree on which attributes
 * a kind of item carries and on the units, or equal documents would compare as different.
 */
#pragma once
// A small stand-in for the formatted-text document: paragraphs of runs,
// tabs and pictures with the attributes the RTF carries. Write() drives the
// writer exactly as the document model does; Read() collects the reader's
// events as the document reader does. Shared by the round-trip tests and
// the round-trip fuzz target.
#include "rtf/RTFReader.h"
#include "rtf/RTFUtilities.h"
#include "rtf/RTFWriter.h"

#include <QImage>
#include <QString>

#include <vector>

namespace RoundTrip {

struct Item
{
    enum Kind { Text, Tab, Picture } kind = Text;
    // Set for text items; a tab or picture read back leaves it empty.
    QString text;
    QString font;
    int32_t fontSize = 0;
    bool bold = false, italic = false, underline = false, strikeThrough = false;
    int32_t scriptLevel = 0;
    // Says whether the colour below it counts; with false, its value is ignored in comparisons.
    bool useColor = false;
    Color color;
    bool useBackground = false;
    Color background;
    QString link;
    QImage picture;

    // Compares everything except the text and the picture. Reader uses it to decide on merging,
    // and the comparison of empty paragraphs uses it too.
    bool sameLook(const Item& o) const
    {
        return kind == o.kind && font == o.font && fontSize == o.fontSize && bold == o.bold && italic == o.italic
               && underline == o.underline && strikeThrough == o.strikeThrough && scriptLevel == o.scriptLevel
               && useColor == o.useColor && (!useColor || color == o.color) && useBackground == o.useBackground
               && (!useBackground || background == o.background) && link == o.link;
    }
    bool operator==(const Item& o) const
    {
        if (!sameLook(o) || text != o.text)
            return false;
        // Both pictures are brought to one format first, so the same pixels stored in different
        // formats count as equal.
        return kind != Picture
               || picture.convertToFormat(QImage::Format_ARGB32) == o.picture.convertToFormat(QImage::Format_ARGB32);
    }
};

struct Paragraph
{
    // One higher than the RTFAlignment value that Write passes on, so 2 becomes RTFAlignment(1).
    int32_t alignment = 1; // 1 left, 2 centre, 3 right
    // Spaces, margins and indents are in inches; lineSpacing is a multiple of a single line.
    double beforeSpace = 0, afterSpace = 0, lineSpacing = 1.0;
    double leftMargin = 0, rightMargin = 0, firstIndent = 0;
    bool pageBreak = false;
    Color background = Color::RGB(255, 255, 255);
    std::vector<double> tabStops;
    std::vector<Item> items;
    Item emptyLook; // the character attributes of a paragraph without items

    bool operator==(const Paragraph& o) const
    {
        // The doubles are compared exactly, so a test document needs lengths that come back
        // unchanged from whole twips, such as 0.25 inch as 360. emptyLook counts just for
        // paragraphs without items.
        return alignment == o.alignment && beforeSpace == o.beforeSpace && afterSpace == o.afterSpace
               && lineSpacing == o.lineSpacing && leftMargin == o.leftMargin && rightMargin == o.rightMargin
               && firstIndent == o.firstIndent && pageBreak == o.pageBreak && background == o.background
               && tabStops == o.tabStops && items == o.items && (!items.empty() || emptyLook.sameLook(o.emptyLook));
    }
};

struct Document
{
    double pageWidth = 8.5, pageHeight = 11;
    double left = 1, right = 1, top = 1, bottom = 1;
    std::vector<Paragraph> paragraphs;

    bool operator==(const Document&) const = default;
};

inline void WriteItemAttributes(RTFWriter& w, const Item& item)
{
    if (item.useBackground)
        w.setBackgroundColor(item.background);
    if (item.strikeThrough)
        w.setStrikeThrough();
    if (item.underline)
        w.setUnderline();
    // Black is not passed to the writer, even with useColor set.
    if (item.useColor && (item.color.Red || item.color.Green || item.color.Blue))
        w.setForegroundColor(item.color);
}

inline void WriteCharacterAttributes(RTFWriter& w, const Item& item)
{
    if (!item.font.isEmpty())
        w.setFont(item.font);
    w.setFontSize(item.fontSize);
    if (item.bold)
        w.setBold();
    if (item.italic)
        w.setItalic();
    // Must follow setFontSize, because the size given with the script level replaces the one set
    // before. Passing the same fontSize keeps it.
    if (item.scriptLevel < 0)
        w.setSubscript(item.fontSize);
    else if (item.scriptLevel > 0)
        w.setSuperscript(item.fontSize);
}

inline QByteArray Write(const Document& doc)
{
    RTFWriter w;
    w.setPageSize(doc.pageWidth, doc.pageHeight);
    w.setDocumentMargins(doc.left, doc.right, doc.top, doc.bottom);
    for (const Paragraph& p : doc.paragraphs) {
        w.newParagraph();
        if (p.pageBreak)
            w.setPageBreak();
        w.setAlignment(RTFUtilities::RTFAlignment(p.alignment - 1));
        w.setBeforeSpace(p.beforeSpace);
        w.setAfterSpace(p.afterSpace);
        w.setLineSpacing(p.lineSpacing);
        w.setLeftMargin(p.leftMargin);
        w.setRightMargin(p.rightMargin);
        w.setFirstIndent(p.firstIndent);
        w.setParagraphBackgroundColor(p.background);
        for (const double stop : p.tabStops)
            w.addTabStop(stop);
        // No group is open here, so these calls put the character attributes on the paragraph
        // itself. Colours and links are not written for an empty paragraph.
        if (p.items.empty()) {
            WriteCharacterAttributes(w, p.emptyLook);
            if (p.emptyLook.strikeThrough)
                w.setStrikeThrough();
            if (p.emptyLook.underline)
                w.setUnderline();
        }
        for (const Item& item : p.items) {
            // A group per item keeps the attributes of one item from reaching the next.
            w.startGroup();
            // Font, size, weight, script level and link go out for text alone, which matches what
            // look() reads back.
            if (item.kind == Item::Text) {
                WriteCharacterAttributes(w, item);
                if (!item.link.isEmpty())
                    w.setHyperLink(item.link);
            }
            WriteItemAttributes(w, item);
            if (item.kind == Item::Text)
                w.setText(item.text);
            else if (item.kind == Item::Tab)
                w.setText(QStringLiteral("\t"));
            else
                w.setPicture(RTFUtilities::pictureToRTF(item.picture));
            // Returns to the paragraph before the next item or paragraph begins.
            w.endGroup();
        }
    }
    return w.getRTF();
}

// Collects the events into a Document, merging neighbouring text of the
// same look as the document's style runs would show it.
class Reader : public RTFReader
{
public:
    Document doc;

    static Document Read(const QByteArray& rtf)
    {
        Reader reader;
        reader.parse(rtf);
        return reader.doc;
    }

protected:
    void Event_TextSegment(const QString& text) override
    {
        // Splitting keeps empty pieces, so neighbouring tabs survive: "a\t\tb" gives a, an empty
        // piece and b, and from them text, tab, tab, text.
        const QStringList pieces = text.split(QLatin1Char('\t'));
        for (qsizetype i = 0; i < pieces.size(); ++i) {
            if (i > 0)
                add(Item::Tab, QString());
            if (!pieces[i].isEmpty())
                add(Item::Text, pieces[i]);
        }
    }
    // Goes through add() like other text, so an escaped letter in the middle of a word joins the
    // text before it when the look is the same.
    void Event_EscapedCharacter(const QString& text) override { add(Item::Text, text); }
    void Event_NonbreakingSpace() override { add(Item::Text, QStringLiteral(" ")); }
    void Event_NonbreakingHyphen() override { add(Item::Text, QStringLiteral("-")); }
    void Event_AddPicture(const QImage& picture, const QSizeF&, const QByteArray&) override
    {
        // A picture is a new item each time. The shown size and the raw bytes are not kept.
        Item item = look(Item::Picture);
        item.picture = picture;
        pending.items.push_back(item);
    }
    void Event_NewParagraph() override { endParagraph(); }
    void Event_EndOfParsing(const RTFDocumentAttributes& a) override
    {
        // The writer puts no \par after the last paragraph, so no paragraph event comes for it and
        // it is closed here. The second condition keeps a last paragraph that has no items.
        if (!pending.items.empty() || isParagraphDefinedSinceLastEnd())
            endParagraph();
        // Otherwise the page keeps the defaults of Document, a letter page with margins of one
        // inch.
        if (a.isUsable()) {
            using RTFUtilities::twipsToInches;
            doc.pageWidth = twipsToInches(a.pageWidth);
            doc.pageHeight = twipsToInches(a.pageHeight);
            doc.left = twipsToInches(a.leftMargin);
            doc.right = twipsToInches(a.rightMargin);
            doc.top = twipsToInches(a.topMargin);
            doc.bottom = twipsToInches(a.bottomMargin);
        }
    }

private:
    // Takes the character state as it is at the moment of the event, so it has to be called while
    // that event is handled.
    Item look(Item::Kind kind) const
    {
        const RTFStyleAttributes& s = getCurrentStyle();
        Item item;
        item.kind = kind;
        item.underline = s.underline;
        item.strikeThrough = s.strikeThrough;
        item.useColor = s.useForegroundColor;
        item.color = s.textColor;
        item.useBackground = s.useBackgroundColor;
        item.background = s.backgroundColor;
        // Tabs and pictures keep just underline, strike-through and colours, the attributes Write
        // gives them.
        if (kind != Item::Text)
            return item;
        item.font = s.font.font;
        item.fontSize = s.fontSize;
        item.bold = s.bold;
        item.italic = s.italic;
        item.scriptLevel = s.scriptLevel;
        item.link = s.hyperlink;
        return item;
    }

    void add(Item::Kind kind, const QString& text)
    {
        Item item = look(kind);
        item.text = text;
        // Merges when the last item is text of the same look. Linked text is left out, so two
        // neighbouring links to one address stay two items; testing the new item is enough, since
        // sameLook has already compared the links.
        if (kind == Item::Text && !pending.items.empty() && pending.items.back().kind == Item::Text
            && pending.items.back().sameLook(item) && item.link.isEmpty())
            pending.items.back().text += text;
        else
            pending.items.push_back(item);
    }

    void endParagraph()
    {
        const RTFParagraphAttributes& a = getCurrentParagraphAttributes();
        using RTFUtilities::twipsToInches;
        using A = RTFUtilities::RTFAlignment;
        // An undefined alignment is read as left.
        pending.alignment = a.alignment == A::Center ? 2 : a.alignment == A::Right ? 3 : 1;
        pending.beforeSpace = twipsToInches(int32_t(a.beforeSpace));
        pending.afterSpace = twipsToInches(int32_t(a.afterspace));
        // 240 is one line, so 480 gives 2. Zero or less means no spacing was stated and counts as
        // single.
        pending.lineSpacing = a.lineSpacing > 0 ? a.lineSpacing / 240 : 1.0;
        pending.leftMargin = twipsToInches(int32_t(a.leftMargin));
        pending.rightMargin = twipsToInches(int32_t(a.rightMargin));
        pending.firstIndent = twipsToInches(int32_t(a.firstIndent));
        pending.pageBreak = a.pageBreak;
        pending.background = a.backgroundColor;
        for (const int32_t stop : a.tabStops)
            pending.tabStops.push_back(twipsToInches(stop));
        // With no item to hold it, the character state at the paragraph end is kept here.
        if (pending.items.empty())
            pending.emptyLook = look(Item::Text);
        doc.paragraphs.push_back(pending);
        // Without this reset the items and tab stops, which are appended, would carry over into
        // the next paragraph.
        pending = Paragraph{};
    }

    // The paragraph being collected; it enters doc when endParagraph runs.
    Paragraph pending;
};

} // namespace RoundTrip
