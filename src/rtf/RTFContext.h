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
#include <vector>

class RTFColorList;
class RTFFontList;
class RTFWriter;

class RTFContext
{
public:
    RTFContext() = default;
    RTFContext(const RTFContext&) = delete;
    RTFContext& operator=(const RTFContext&) = delete;

    void addTabStop(double position) { tabstops.push_back(position); }
    void setSubscript(int32_t size);
    void setSuperscript(int32_t size);

    // Registers the font name and colours this context will ask the writer
    // to number.
    void findFontNames(RTFFontList& fonts) const;
    void findColors(RTFColorList& colors) const;
    // The RTF of this context, without braces around it; `text` is its
    // text as the writer keeps it (textStart, textSize).
    void appendRTF(QByteArray& out, const RTFWriter& writer, QByteArrayView text) const;

    double afterSpace = 0;
    RTFUtilities::RTFAlignment alignment = RTFUtilities::RTFAlignment::Undefined;
    Color backgroundColor;
    double beforeSpace = 0;
    bool bold = false;
    QString characterStyleName;
    double firstIndent = 0;
    QString font;
    int32_t fontSize = 0;
    Color foregroundColor;
    QString HyperLink;
    bool italic = false;
    double leftMargin = 0;
    double lineSpacing = 0;
    bool pageBreak = false;
    Color paragraphBackgroundColor;
    QString paragraphStyleName;
    QByteArray pictData; // a complete picture group
    bool plain = false;
    double rightMargin = 0;
    bool strikeThrough = false;
    std::vector<double> tabstops;
    // Where the text, already escaped for RTF, lies in the writer's store of
    // all texts: one store, not one block of memory for each run.
    qsizetype textStart = 0;
    qsizetype textSize = 0;
    bool underline = false;
    bool useBackgroundColor = false;
    bool useForegroundColor = false;
    bool useParagraphBackgroundColor = false;

private:
    void appendCharacterWords(QByteArray& out, const RTFWriter& writer) const;
    void appendBackgroundAndScript(QByteArray& out, const RTFWriter& writer) const;

    int32_t scriptLevel = 0;
};
