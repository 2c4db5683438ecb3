#pragma once
// The framework's StyledText: the styled content of a text area, kept in a
// QTextDocument, with its RTF form (RTFData) and its style runs. Sizes are
// in points, which on screen are pixels, as TextArea's are.
//
// RTFData gives one line of printable ASCII (other characters as \uN or
// \'hh, tabs as \tab), so that it fits in a line of a key-value file or a
// cell of a tab-separated one; setting it
// replaces the whole content. Fonts, sizes, bold, italic, underline,
// strike-through, colours, super- and subscript, paragraphs and their
// alignment come and go through it.
//
// Positions count characters from 0, each paragraph end counting as one, as
// a text area's SelStart does.
#include "framework/core/Color.h"

#include <QString>

#include <vector>

class QTextCharFormat;
class QTextDocument;

class StyledText
{
public:
    struct Range
    {
        int StartPos = 0;
        int Length = 0;
        friend bool operator==(const Range&, const Range&) = default;
    };

    // Works on the document, which it does not own.
    explicit StyledText(QTextDocument* document);

    QString RTFData() const;
    // True when `rtf` could stand for the new content in RTFData's stead:
    // one line of printable ASCII that states the font and size of every
    // run and empty paragraph, so that it reads the same into any document,
    // whatever the document's default font.
    bool SetRTFData(const QString& rtf);
    // HTML from another program as RTF, through Qt's own HTML reader: its
    // paragraphs, their alignment, and the fonts, sizes, styles and colours
    // of their text.
    static QByteArray RTFFromHTML(const QString& html);

    QString Text() const;
    int ParagraphCount() const;
    // 1 left, 2 centre, 3 right; 0 for a paragraph that states none.
    int Alignment(int paragraph) const;
    void SetAlignment(int paragraph, int alignment);

    // Maximal stretches of one character format, in text order; a
    // paragraph's end belongs to the run before it (an empty paragraph's end
    // is a run of its own).
    int StyleRunCount() const;
    Range StyleRunRange(int index) const;
    std::vector<Range> StyleRunRanges() const;

    // The format of the first character of a range, and the format given to
    // every character of it.
    bool Bold(int start, int length) const;
    void SetBold(int start, int length, bool value);
    bool Italic(int start, int length) const;
    void SetItalic(int start, int length, bool value);
    bool Underline(int start, int length) const;
    void SetUnderline(int start, int length, bool value);
    QString Font(int start, int length) const;
    void SetFont(int start, int length, const QString& name);
    double Size(int start, int length) const;
    void SetSize(int start, int length, double points);
    Color TextColor(int start, int length) const;
    void SetTextColor(int start, int length, const Color& color);

    // The conversions between points (screen pixels) and a format's sizes,
    // as the text area makes them.
    static double SizeOf(const QTextCharFormat& format, const QTextDocument& document);
    static void SetSizeOf(QTextCharFormat& format, double points);

private:
    QTextCharFormat FormatAt(int position) const;
    void Apply(int start, int length, const QTextCharFormat& format);

    QTextDocument* document;
};
