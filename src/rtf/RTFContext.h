#pragma once
// One entry of the writer's record of a document: a paragraph, or a group
// inside a paragraph (one text run, tab or picture), with the attributes,
// text, picture or link that the writer was given for it. Lengths are in
// inches until the context is written. Only attributes that are on are
// written: a context never turns anything off, it leaves it out.
#include "rtf/RTFUtilities.h"
#include "framework/core/Color.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

class RTFWriter;

class RTFContext
{
public:
    RTFContext() = default;
    RTFContext(const RTFContext&) = delete;
    RTFContext& operator=(const RTFContext&) = delete;

    void addTabStop(double position) { extra().tabstops.push_back(position); }
    void setSubscript(int32_t size);
    void setSuperscript(int32_t size);

    // Registers the font name and colours this context will ask the writer
    // to number, in the order the tables number them (an RTFFontList and an
    // RTFColorList, or what records them).
    template <typename Fonts, typename Colors>
    void findFontsAndColors(Fonts& fonts, Colors& colors) const
    {
        if (!font.isEmpty())
            fonts.add(font, symbol);
        if (useBackgroundColor)
            colors.add(backgroundColor);
        if (useForegroundColor)
            colors.add(foregroundColor);
        if (useParagraphBackgroundColor)
            colors.add(paragraphBackgroundColor);
    }
    // The RTF of this context, without braces around it; `text` is its
    // text as the writer keeps it (textStart, textSize).
    void appendRTF(QByteArray& out, const RTFWriter& writer, QByteArrayView text) const;

    // What few contexts have: a paragraph's lengths, styles, a link, a
    // picture, tab stops. Made when first set.
    struct Extra
    {
        double afterSpace = 0;
        double beforeSpace = 0;
        double firstIndent = 0;
        double leftMargin = 0;
        double lineSpacing = 0;
        double rightMargin = 0;
        bool rightToLeft = false; // \rtlpar
        QString characterStyleName;
        QString HyperLink;
        QString paragraphStyleName;
        QByteArray pictData; // a complete picture group
        std::vector<double> tabstops;
    };
    Extra& extra();

    // A paragraph may have thousands of contexts: what any run may have is
    // kept here, without gaps, in a third of the room all attributes take
    // (the rest in Extra); what finding the fonts and colours reads comes
    // first.
    QString font;
    Color backgroundColor;
    Color foregroundColor;
    Color paragraphBackgroundColor;
    bool useBackgroundColor = false;
    bool useForegroundColor = false;
    bool useParagraphBackgroundColor = false;
    bool bold = false;
    bool italic = false;
    bool pageBreak = false;
    bool plain = false;
    bool strikeThrough = false;
    bool underline = false;
    bool symbol = false; // the text is a symbol font's codes, written as its bytes
    bool rightToLeftText = false; // its bold, italic and size are written in the associated form too
    RTFUtilities::RTFAlignment alignment = RTFUtilities::RTFAlignment::Undefined;
    int32_t fontSize = 0;
    // Where the text, already escaped for RTF, lies in the writer's store of
    // the open paragraph's texts: one store, not one block for each run.
    qsizetype textStart = 0;
    qsizetype textSize = 0;

private:
    void appendCharacterWords(QByteArray& out, const RTFWriter& writer) const;
    void appendBackgroundAndScript(QByteArray& out, const RTFWriter& writer) const;

    int32_t scriptLevel = 0;
    std::unique_ptr<Extra> extras;
};
