/*
 * Converts a text document to and from RTF and reads or changes the format of stretches of its
 * text. Reading RTF runs a DocumentReader, whose parser events insert text and paragraphs at one
 * cursor; writing walks the document's blocks and fragments and gives each its full format. Both
 * directions convert sizes through SizeOf and SetSizeOf, which must stay inverses or text would
 * change size on a round trip. The range getters all go through FormatAt and the setters through
 * Apply, which clamp positions to the document instead of throwing. Paragraph and run numbers are
 * checked and throw.
 */
#include "framework/styled/StyledText.h"
#include "framework/core/TextFunctions.h"
#include "framework/ui/TextControls.h"

#include "rtf/RTFReader.h"
#include "rtf/RTFUtilities.h"
#include "rtf/RTFWriter.h"
#include "framework/core/RuntimeException.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <cmath>

namespace {

// Screen dots per inch: a text area turns its points (pixels) into the
// document's point sizes at this rate.
double ScreenDpi()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a screen the rate is 72, at which points and pixels are the same and sizes pass
    // through unchanged.
    return screen ? screen->logicalDotsPerInchY() : 72.0;
}

QString FamilyOf(const QTextCharFormat& format, const QTextDocument& document)
{
    const QStringList families = format.fontFamilies().toStringList();
    // Only the first family of a list counts; a format that names none shows in the document's
    // default font, so that font's family is the answer.
    return families.isEmpty() ? document.defaultFont().family() : families.first();
}

bool IsBold(const QTextCharFormat& format, const QTextDocument& document)
{
    // A format without a weight is drawn in the default font's weight, so a bold default font
    // makes such text bold. Weights above QFont::Bold count as bold too, a demi-bold one does not.
    const int weight = format.hasProperty(QTextFormat::FontWeight) ? format.fontWeight() : document.defaultFont().weight();
    return weight >= QFont::Bold;
}

// The paragraph's alignment value, 0 when the paragraph sets none.
int FromQt(const QTextBlockFormat& format)
{
    return format.hasProperty(QTextFormat::BlockAlignment) ? TextControls::AlignmentOf(format.alignment()) : 0;
}

// Builds the document from the reader's events at a cursor.
class DocumentReader : public RTFReader
{
public:
    // The cursor starts at the document's beginning and the reader only inserts, so the document
    // has to be emptied beforehand for the RTF to become its whole content.
    explicit DocumentReader(QTextDocument& document) : cursor(&document) {}

protected:
    void Event_TextSegment(const QString& text) override { insert(text); }
    void Event_EscapedCharacter(const QString& text) override { insert(text); }
    void Event_NonbreakingSpace() override { insert(QString(QChar(QChar::Nbsp))); }
    void Event_NonbreakingHyphen() override { insert(QString(QChar(0x2011))); }
    void Event_NewParagraph() override
    {
        // The finished paragraph takes its formats first, while the cursor is still in it. The new
        // block gets blank formats explicitly, since insertBlock alone would carry over the
        // alignment of the one before.
        endParagraph();
        cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
        blockHasText = false;
    }
    void Event_EndOfParsing(const RTFDocumentAttributes&) override
    {
        // No paragraph mark need follow the last text, so the last paragraph is closed here. One
        // with neither text nor a definition of its own is left alone and does not count as
        // lacking a font or size.
        if (blockHasText || isParagraphDefinedSinceLastEnd())
            endParagraph();
    }

private:
    QTextCharFormat currentFormat() const
    {
        // The format is built anew from the style in force at each call. Font, size and colours
        // are set only when the style has them, and otherwise fall to the document's defaults;
        // weight, italic, underline and strike-through are set even when off, so that a bold
        // default font does not show through.
        const RTFStyleAttributes& s = getCurrentStyle();
        QTextCharFormat format;
        if (!s.font.font.isEmpty())
            format.setFontFamilies({s.font.font});
        if (s.fontSize > 0)
            StyledText::SetSizeOf(format, s.fontSize);
        format.setFontWeight(s.bold ? QFont::Bold : QFont::Normal);
        format.setFontItalic(s.italic);
        format.setFontUnderline(s.underline);
        format.setFontStrikeOut(s.strikeThrough);
        // Only the sign of the level matters: above zero is superscript, below is subscript,
        // whatever the distance.
        if (s.scriptLevel != 0)
            format.setVerticalAlignment(s.scriptLevel > 0 ? QTextCharFormat::AlignSuperScript
                                                          : QTextCharFormat::AlignSubScript);
        if (s.useForegroundColor)
            format.setForeground(s.textColor.ToQColor());
        if (s.useBackgroundColor)
            format.setBackground(s.backgroundColor.ToQColor());
        return format;
    }

public:
    // Whether every run and every empty paragraph read stated its font and
    // size: the document then owes nothing to its default font.
    bool statesEveryLook() const { return everyLookStated; }

private:
    void insert(const QString& text)
    {
        // The format goes with the text, so the cursor's own format, left from earlier insertions,
        // has no influence.
        cursor.insertText(text, stated(currentFormat()));
        blockHasText = true;
    }

    const QTextCharFormat& stated(const QTextCharFormat& format)
    {
        // One run lacking either property settles the answer for the whole document: the flag is
        // never set back to true.
        if (!format.hasProperty(QTextFormat::FontFamilies) || !format.hasProperty(QTextFormat::FontPointSize))
            everyLookStated = false;
        return format;
    }

    // The paragraph takes the alignment in force at its end; an empty one
    // keeps the character format, so that typing into it continues in it.
    void endParagraph()
    {
        QTextBlockFormat block = cursor.blockFormat();
        // An alignment other than these three leaves the block without one, which FromQt later
        // reports as 0.
        const RTFUtilities::RTFAlignment a = getCurrentParagraphAttributes().alignment;
        if (a == RTFUtilities::RTFAlignment::Center)
            block.setAlignment(Qt::AlignHCenter);
        else if (a == RTFUtilities::RTFAlignment::Right)
            block.setAlignment(Qt::AlignRight);
        else if (a == RTFUtilities::RTFAlignment::Left)
            block.setAlignment(Qt::AlignLeft);
        cursor.setBlockFormat(block);
        if (!blockHasText) {
            const QTextCharFormat format = stated(currentFormat());
            cursor.setBlockCharFormat(format);
            cursor.setCharFormat(format);
        }
    }

    QTextCursor cursor;
    bool blockHasText = false;
    bool everyLookStated = true;
};

// One line of printable ASCII, as RTFData gives.
bool IsOneLineOfPrintableAscii(const QString& text)
{
    // Accepts 0x20 to 0x7E, so tabs and line breaks fail. An empty string passes.
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() >= 0x20 && c.unicode() < 0x7F; });
}

void WriteCharacterFormat(RTFWriter& writer, const QTextCharFormat& format, const QTextDocument& document)
{
    // Sizes are written as whole numbers: 12.4 goes out as 12. Font and size are written for every
    // run, also where they come from the default font, so that the RTF does not depend on the
    // document it is read into.
    const int size = RoundToInt32(StyledText::SizeOf(format, document));
    writer.setFont(FamilyOf(format, document));
    writer.setFontSize(size);
    if (IsBold(format, document))
        writer.setBold();
    if (format.fontItalic())
        writer.setItalic();
    if (format.fontUnderline())
        writer.setUnderline();
    if (format.fontStrikeOut())
        writer.setStrikeThrough();
    // A colour is written only when the format states one; text without one keeps following the
    // default of wherever it is read.
    if (format.hasProperty(QTextFormat::ForegroundBrush))
        writer.setForegroundColor(Color::FromQColor(format.foreground().color()));
    if (format.hasProperty(QTextFormat::BackgroundBrush))
        writer.setBackgroundColor(Color::FromQColor(format.background().color()));
    if (format.verticalAlignment() == QTextCharFormat::AlignSuperScript)
        writer.setSuperscript(size);
    else if (format.verticalAlignment() == QTextCharFormat::AlignSubScript)
        writer.setSubscript(size);
}

} // namespace

StyledText::StyledText(QTextDocument* document)
    : document(document)
{
    if (!document)
        throw NilObjectException(QStringLiteral("StyledText needs a document"));
}

double StyledText::SizeOf(const QTextCharFormat& format, const QTextDocument& document)
{
    // A format with no size of its own takes the default font's. A pixel size is already in screen
    // pixels and returned as it is; a point size is converted, so 12 points at 96 dots per inch
    // give 16.
    const QFont font = format.hasProperty(QTextFormat::FontPointSize) || format.hasProperty(QTextFormat::FontPixelSize)
                           ? format.font()
                           : document.defaultFont();
    if (font.pixelSize() > 0)
        return font.pixelSize();
    return font.pointSizeF() * ScreenDpi() / 72.0;
}

void StyledText::SetSizeOf(QTextCharFormat& format, double points)
{
    // The inverse of SizeOf's conversion: 16 at 96 dots per inch is stored as 12 points.
    format.setFontPointSize(points * 72.0 / ScreenDpi());
}

QString StyledText::RTFData() const
{
    RTFWriter writer;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        writer.newParagraph();
        // Alignments count from 1 here and from 0 in RTFAlignment, hence the minus one; 0 means
        // none is stated, and nothing is written.
        if (const int alignment = FromQt(block.blockFormat()))
            writer.setAlignment(RTFUtilities::RTFAlignment(alignment - 1));
        // A block's length includes its paragraph separator, so 1 means empty. Such a paragraph
        // has no fragments, and its format is written by itself to survive the round trip.
        if (block.length() <= 1) {
            WriteCharacterFormat(writer, block.charFormat(), *document);
            continue;
        }
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            // WriteCharacterFormat only turns attributes on. The group ends them with the
            // fragment, so bold in one run does not spread to the next.
            writer.startGroup();
            WriteCharacterFormat(writer, fragment.charFormat(), *document);
            writer.setText(fragment.text());
            writer.endGroup();
        }
    }
    // The text is kept in tab-separated files too: a tab goes as its word.
    return QString::fromLatin1(writer.getRTF().replace('\t', "\\tab "));
}

bool StyledText::SetRTFData(const QString& rtf)
{
    document->clear();
    // One edit: the text area hears of the new text once, not once for each
    // paragraph (which compared the whole text each time, quadratic).
    QTextCursor edit(document);
    // The edit block spans the whole document, so it also covers the changes made through the
    // reader's own cursor. It must be closed again before returning, or the document would go on
    // holding back its change signals.
    edit.beginEditBlock();
    DocumentReader reader(*document);
    reader.parse(rtf.toLatin1());
    edit.endEditBlock();
    // The content has been replaced whichever value is returned. RTF broken over several lines,
    // for example, is read in but gives false.
    return reader.statesEveryLook() && IsOneLineOfPrintableAscii(rtf);
}

QByteArray StyledText::RTFFromHTML(const QString& html)
{
    // A scratch document holds the HTML, so runs that name no font or size are written with this
    // document's default font.
    QTextDocument document;
    document.setHtml(html);
    return StyledText(&document).RTFData().toLatin1(); // printable ASCII by construction
}

QString StyledText::Text() const
{
    return document->toPlainText();
}

int StyledText::ParagraphCount() const
{
    return document->blockCount();
}

int StyledText::Alignment(int paragraph) const
{
    const QTextBlock block = document->findBlockByNumber(paragraph);
    if (!block.isValid())
        throw OutOfBoundsException(QStringLiteral("No paragraph %1").arg(paragraph));
    return FromQt(block.blockFormat());
}

void StyledText::SetAlignment(int paragraph, int alignment)
{
    const QTextBlock block = document->findBlockByNumber(paragraph);
    if (!block.isValid())
        throw OutOfBoundsException(QStringLiteral("No paragraph %1").arg(paragraph));
    QTextCursor cursor(block);
    QTextBlockFormat format = block.blockFormat();
    // The change is made in a copy of the block's present format, so its other properties, such as
    // indents and margins, survive.
    format.setAlignment(TextControls::HorizontalAlignment(alignment));
    cursor.setBlockFormat(format);
}

int StyledText::StyleRunCount() const
{
    return int(StyleRunRanges().size());
}

StyledText::Range StyledText::StyleRunRange(int index) const
{
    // Every call walks the whole document; a loop over all runs is cheaper on one result of
    // StyleRunRanges.
    const std::vector<Range> runs = StyleRunRanges();
    if (index < 0 || size_t(index) >= runs.size())
        throw OutOfBoundsException(QStringLiteral("No style run %1").arg(index));
    return runs[size_t(index)];
}

std::vector<StyledText::Range> StyledText::StyleRunRanges() const
{
    std::vector<Range> runs;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        // Runs merge only within their own paragraph: those before this index belong to earlier
        // ones, even if their format is equal. Take "abc" with a bold "c", an empty paragraph,
        // then "d": the runs are {0,2}, {2,2} with the paragraph end, {4,1} for the empty
        // paragraph and {5,1}.
        const size_t first = runs.size();
        QTextCharFormat previous;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (runs.size() > first && fragment.charFormat() == previous)
                runs.back().Length += fragment.length();
            else
                runs.push_back({fragment.position(), fragment.length()});
            previous = fragment.charFormat();
        }
        // An empty last paragraph therefore adds no run, and an empty document has none.
        if (!block.next().isValid())
            break; // the last paragraph has no end
        if (runs.size() == first)
            runs.push_back({block.position(), 0}); // an empty paragraph's end is a run of its own
        ++runs.back().Length;
    }
    return runs;
}

QTextCharFormat StyledText::FormatAt(int position) const
{
    QTextCursor cursor(document);
    // A cursor reports the format of the character before it, so it is set one past the character
    // asked for: position 0 reads at cursor position 1. characterCount includes the final
    // paragraph separator, so the last valid cursor position is one less.
    cursor.setPosition(std::clamp(position + 1, 0, document->characterCount() - 1));
    return cursor.charFormat();
}

void StyledText::Apply(int start, int length, const QTextCharFormat& format)
{
    QTextCursor cursor(document);
    const int last = document->characterCount() - 1;
    // The first call drops any selection and sets the anchor, the second extends from it: start 1
    // and length 2 select characters 1 and 2. Both ends are clamped, so a range past the end
    // shrinks to what exists.
    cursor.setPosition(std::clamp(start, 0, last));
    cursor.setPosition(std::clamp(start + length, 0, last), QTextCursor::KeepAnchor);
    // Merging changes only the properties set in the format, so making a mixed range bold keeps
    // its fonts and colours. An empty range changes no text.
    cursor.mergeCharFormat(format);
}

bool StyledText::Bold(int start, int) const
{
    return IsBold(FormatAt(start), *document);
}

void StyledText::SetBold(int start, int length, bool value)
{
    QTextCharFormat format;
    // Normal is stated rather than the weight left out: a missing property would leave the old
    // weight in place when merged.
    format.setFontWeight(value ? QFont::Bold : QFont::Normal);
    Apply(start, length, format);
}

bool StyledText::Italic(int start, int) const
{
    return FormatAt(start).fontItalic();
}

void StyledText::SetItalic(int start, int length, bool value)
{
    QTextCharFormat format;
    format.setFontItalic(value);
    Apply(start, length, format);
}

bool StyledText::Underline(int start, int) const
{
    return FormatAt(start).fontUnderline();
}

void StyledText::SetUnderline(int start, int length, bool value)
{
    QTextCharFormat format;
    format.setFontUnderline(value);
    Apply(start, length, format);
}

QString StyledText::Font(int start, int) const
{
    return FamilyOf(FormatAt(start), *document);
}

void StyledText::SetFont(int start, int length, const QString& name)
{
    QTextCharFormat format;
    format.setFontFamilies({name});
    Apply(start, length, format);
}

double StyledText::Size(int start, int) const
{
    return SizeOf(FormatAt(start), *document);
}

void StyledText::SetSize(int start, int length, double points)
{
    QTextCharFormat format;
    SetSizeOf(format, points);
    Apply(start, length, format);
}

Color StyledText::TextColor(int start, int) const
{
    const QTextCharFormat format = FormatAt(start);
    // Text that states no colour is reported as black.
    return format.hasProperty(QTextFormat::ForegroundBrush) ? Color::FromQColor(format.foreground().color())
                                                            : Color::RGB(0, 0, 0);
}

void StyledText::SetTextColor(int start, int length, const Color& color)
{
    QTextCharFormat format;
    format.setForeground(color.ToQColor());
    Apply(start, length, format);
}
