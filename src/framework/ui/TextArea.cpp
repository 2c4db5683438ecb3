/*
 * Runs a multi-line text control on a QTextEdit and keeps a plain copy of its text in step with
 * the document. A document change first passes through contentsChange, which drops the cached RTF
 * and patches the copy in TakeChange; textChanged then reaches TextMaybeChanged, which enforces
 * the length limit and fires TextChange only if the characters differ. The setters for text edit
 * the document itself, so they follow the same path. Text and the limit check read the copy, so a
 * change that skipped TakeChange would leave them stale.
 */
#include "framework/ui/TextArea.h"
#include "framework/Native.h"

#include "framework/core/TextFunctions.h"
#include "framework/gfx/Fonts.h"
#include "framework/styled/StyledText.h"
#include "framework/styled/StyledTextPrinter.h"
#include "framework/ui/ControlChanges.h"
#include "framework/ui/StandardEditItems.h"
#include "framework/ui/TextAreaCaretFollow.h"
#include "framework/ui/TextAreaShownLines.h"
#include "framework/ui/TextControls.h"

#include <QAbstractTextDocumentLayout>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QTextLayout>

TextArea::TextArea(::Window* host, const QString& name, int index)
    : TextEdit(host, name, index, new QTextEdit), shownLines(std::make_unique<TextAreaShownLines>(*edit()))
{
    edit()->setAcceptRichText(false);
    edit()->setTabChangesFocus(true);
    edit()->document()->setDocumentMargin(2);
    // QTextEdit is a scroll area, whose mouse events arrive at the viewport.
    AddEventSource(edit()->viewport(), MouseEvents);
    QObject::connect(edit(), &QTextEdit::textChanged, edit(), [this] { TextMaybeChanged(); });
    // Any change of text or format, undo and redo included.
    QObject::connect(edit()->document(), &QTextDocument::contentsChange, edit(),
                     [this](int position, int removed, int added) {
                         // The document no longer matches the RTF, whether made or given;
                         // SetRTFData stores its text after this has run.
                         rtf.reset();
                         rtfGiven = false;
                         ControlChanges::Bump();
                         shownLines->Forget();
                         TakeChange(position, removed, added);
                         if (OnContentsChange)
                             Dispatch([this] { OnContentsChange(); });
                     });
    QObject::connect(edit(), &QTextEdit::selectionChanged, edit(), [this] { Dispatch([this] { Event_SelChange(); }); });
    QTextEdit* text = edit();
    AddStandardEditHandlers(*this, {[text] { text->undo(); }, [text] { text->cut(); }, [text] { text->copy(); },
                                    [text] { text->paste(); }, [text] { text->textCursor().removeSelectedText(); },
                                    [text] { text->selectAll(); }});
    // Owned by the editor widget, as Qt's own helpers are.
    new TextAreaCaretFollow(*edit());
    ApplyFont();
}

// Defined here, where TextAreaShownLines is complete, as unique_ptr needs the whole type to delete
// it.
TextArea::~TextArea() = default;

QWidget& TextArea::DrawnWidget()
{
    return shownLines->Widget();
}

QTextEdit* TextArea::edit() const
{
    return static_cast<QTextEdit*>(Native::Widget(*this));
}

QTextDocument* Native::Document(const TextArea& area)
{
    return area.edit()->document();
}

// The value returned works on the editor's own document, so SetRTFData can load new content
// through it. The method hides the type's name, hence the leading colons.
StyledText TextArea::StyledText() const
{
    return ::StyledText(edit()->document());
}

QPoint TextArea::TextOrigin() const
{
    const int margin = int(edit()->document()->documentMargin());
    return edit()->viewport()->geometry().topLeft() + QPoint(margin, margin);
}

QString TextArea::RTFData() const
{
    // Built on demand and kept until the content changes; a change of font drops it too, unless it
    // was given by SetRTFData.
    if (!rtf) {
        rtf = StyledText().RTFData();
        rtfGiven = false;
    }
    return *rtf;
}

void TextArea::SetRTFData(const QString& value)
{
    // Loading changes the document, which clears both fields, so storing them any earlier would
    // lose them. A text that fails to load is not kept.
    if (StyledText().SetRTFData(value)) {
        rtf = value;
        rtfGiven = true;
    }
}

std::unique_ptr<StyledTextPrinter> TextArea::StyledTextPrinter(Graphics& g, double width, double sizeFactor) const
{
    return std::make_unique<class StyledTextPrinter>(g, width, *edit()->document(), sizeFactor);
}

namespace {

// A stretch of the document's characters as its plain text has them.
QString AsPlainText(QString characters)
{
    // selectedText parts paragraphs with U+2029, so "ab" and "cd" come joined by it and leave
    // joined by a line feed, as toPlainText gives them. Each swap is one character for one, which
    // keeps positions equal.
    for (QChar& c : characters) {
        switch (c.unicode()) {
        case 0xFDD0: // the start and end of a frame
        case 0xFDD1:
        case QChar::ParagraphSeparator:
        case QChar::LineSeparator:
            c = QLatin1Char('\n');
            break;
        case QChar::Nbsp:
            c = QLatin1Char(' ');
            break;
        default:
            break;
        }
    }
    return characters;
}

} // namespace

// Patches the plain copy with just the changed stretch. In "abcd", position 1, removed 2 and added
// 1 read one character from the document, say "X", and put it in place of "bc", giving "aXd".
void TextArea::TakeChange(int position, int removed, int added)
{
    // The document's positions are the plain text's, its last paragraph
    // end (which the plain text leaves out) aside.
    QTextDocument* document = edit()->document();
    const int end = document->characterCount() - 1;
    QString now;
    if (position <= 0 && position + added >= end) {
        now = document->toPlainText(); // a new content: read whole, at less cost
    } else {
        QTextCursor range(document);
        // Qt's counts can take in the final paragraph end, which lies past the plain text; hence
        // the clamps here and below.
        range.setPosition(std::clamp(position, 0, end));
        range.setPosition(std::clamp(position + added, 0, end), QTextCursor::KeepAnchor);
        now = AsPlainText(range.selectedText());
    }
    const qsizetype at = std::clamp<qsizetype>(position, 0, plain.size());
    const qsizetype gone = std::clamp<qsizetype>(removed, 0, plain.size() - at);
    // Qt reports a new format as the same stretch removed and added, so only comparing the
    // characters tells the two cases apart.
    if (QStringView(plain).mid(at, gone) == now)
        return; // a change of formatting only
    plain.replace(at, gone, now);
    plainChanged = true;
}

void TextArea::SetLimitText(int value)
{
    limitText = value;
    // Text already in place becomes the accepted one, so a limit of 5 set on 8 characters cuts
    // nothing. 0 or less means no limit, and no second copy is kept.
    accepted = value > 0 ? plain : QString();
}

void TextArea::TextMaybeChanged()
{
    if (!plainChanged)
        return; // a change of formatting only
    // Cleared before the cut below, which sets it again for the nested call.
    plainChanged = false;
    if (limitText > 0) {
        // A change may not take the text past LimitText (text already
        // longer is kept): the end of what it inserted goes again.
        const QString now = plain;
        const qsizetype allowed = std::max<qsizetype>(limitText, accepted.size());
        if (now.size() > allowed) {
            // With limit 5 and "abcd" accepted, typing "XYZ" after "ab" gives 7 characters with an
            // unchanged tail of 2. The insertion ends at 5, so the characters from 3 to 5 go,
            // leaving "abXcd": the new text is shortened, not what stood after it.
            const int insertedEnd = int(now.size() - EditEnds(accepted, now).tail);
            QTextCursor cut(edit()->document());
            cut.setPosition(insertedEnd - int(now.size() - allowed));
            cut.setPosition(insertedEnd, QTextCursor::KeepAnchor);
            // The nested call finds the text within the limit, accepts it and fires TextChange;
            // returning here avoids a second firing.
            cut.removeSelectedText(); // comes back here with the text cut
            return;
        }
        accepted = plain;
    }
    Dispatch([this] { Event_TextChange(); });
}

QString TextArea::Text() const
{
    return plain;
}

bool TextArea::IsEmpty() const
{
    return edit()->document()->isEmpty();
}

void TextArea::SetText(const QString& value)
{
    const QString text = ReplaceLineEndings(value, QStringLiteral("\n"));
    // Compared after the line endings are made alike, so the same text with other line endings
    // leaves the undo history and the caret alone.
    if (text == plain)
        return;
    if (Styled()) {
        // Text set by code takes the control's font and size, as text typed
        // into an empty area does; it is in place before TextChange runs.
        QTextCharFormat format;
        format.setFont(Font());
        QTextCursor cursor(edit()->document());
        cursor.select(QTextCursor::Document);
        cursor.insertText(text, format);
        edit()->setCurrentCharFormat(format);
        // Drops the undo steps, as setPlainText does by itself in the other branch.
        edit()->document()->clearUndoRedoStacks();
    } else {
        edit()->setPlainText(text);
    }
    ApplyFont();
}

void TextArea::AppendText(const QString& value)
{
    QTextCursor cursor(edit()->document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(ReplaceLineEndings(value, QStringLiteral("\n")));
}

int TextArea::SelStart() const
{
    return edit()->textCursor().selectionStart();
}

void TextArea::SetSelStart(int value)
{
    QTextCursor cursor = edit()->textCursor();
    // characterCount includes the final paragraph end, so "abc" counts 4 and the last position is
    // 3.
    cursor.setPosition(std::clamp(value, 0, int(edit()->document()->characterCount()) - 1));
    edit()->setTextCursor(cursor);
}

int TextArea::SelLength() const
{
    const QTextCursor cursor = edit()->textCursor();
    return cursor.selectionEnd() - cursor.selectionStart();
}

void TextArea::SetSelLength(int value)
{
    QTextCursor cursor = edit()->textCursor();
    const int start = cursor.selectionStart();
    const int last = int(edit()->document()->characterCount()) - 1;
    // The anchor stays at the start and the caret goes to the end. In "abc" from 1, a length of 10
    // stops at 3, and a negative one gives an empty selection.
    cursor.setPosition(start);
    cursor.setPosition(std::clamp(start + value, start, last), QTextCursor::KeepAnchor);
    edit()->setTextCursor(cursor);
}

QString TextArea::SelText() const
{
    return edit()->textCursor().selection().toPlainText();
}

void TextArea::SetSelText(const QString& value)
{
    edit()->textCursor().insertText(ReplaceLineEndings(value, QStringLiteral("\n")));
}

void TextArea::SelectAll()
{
    edit()->selectAll();
}

bool TextArea::ReadOnly() const
{
    return edit()->isReadOnly();
}

void TextArea::SetReadOnly(bool value)
{
    edit()->setReadOnly(value);
}

bool TextArea::Styled() const
{
    return edit()->acceptRichText();
}

void TextArea::SetStyled(bool value)
{
    edit()->setAcceptRichText(value);
}

bool TextArea::ScrollbarVertical() const
{
    return edit()->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff;
}

void TextArea::SetScrollbarVertical(bool value)
{
    edit()->setVerticalScrollBarPolicy(value ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

bool TextArea::ScrollbarHorizontal() const
{
    return edit()->lineWrapMode() == QTextEdit::NoWrap;
}

void TextArea::SetScrollbarHorizontal(bool value)
{
    // A horizontal bar goes with unwrapped lines, so the wrap mode is what the getter reads.
    edit()->setLineWrapMode(value ? QTextEdit::NoWrap : QTextEdit::WidgetWidth);
    edit()->setHorizontalScrollBarPolicy(value ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

bool TextArea::AcceptTabs() const
{
    return !edit()->tabChangesFocus();
}

void TextArea::SetAcceptTabs(bool value)
{
    edit()->setTabChangesFocus(!value);
}

void TextArea::SetAlignment(int value)
{
    alignment = value;
    QTextCursor cursor(edit()->document());
    cursor.select(QTextCursor::Document);
    QTextBlockFormat format;
    format.setAlignment(TextControls::HorizontalAlignment(value));
    // Merging changes the alignment alone and keeps the paragraphs' other settings.
    cursor.mergeBlockFormat(format);
}

bool TextArea::HasBorder() const
{
    return edit()->frameShape() != QFrame::NoFrame;
}

void TextArea::SetHasBorder(bool value)
{
    edit()->setFrameShape(value ? QFrame::StyledPanel : QFrame::NoFrame);
}

int TextArea::ScrollPosition() const
{
    return edit()->verticalScrollBar()->value();
}

void TextArea::SetScrollPosition(int value)
{
    edit()->verticalScrollBar()->setValue(value);
}

// Counts lines as wrapped on screen, from 0: after a first paragraph of 3 lines, a position on the
// second paragraph's first line gives 3. A position past the end gives the last line.
int TextArea::LineNumAtCharPos(int position) const
{
    QTextDocument* document = edit()->document();
    document->documentLayout(); // lays the document out when needed
    int line = 0;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        const int lines = layout ? std::max(1, layout->lineCount()) : 1;
        // A block's length includes its paragraph end, so the position just before the break still
        // belongs to it.
        if (position < block.position() + block.length()) {
            if (layout && layout->lineCount() > 0)
                return line + std::max(0, layout->lineForTextPosition(position - block.position()).lineNumber());
            return line;
        }
        line += lines;
    }
    return std::max(0, line - 1);
}

void TextArea::ApplyFont()
{
    // A plain text area shows one font; a styled one keeps its runs and
    // takes the control's font as the default of new text.
    edit()->document()->setDefaultFont(Font());
    shownLines->Forget();
    // The RTF made states the runs in the default font by their names.
    if (!rtfGiven)
        rtf.reset();
    RectControl::ApplyFont();
    if (!Styled()) {
        QTextCursor cursor(edit()->document());
        cursor.select(QTextCursor::Document);
        QTextCharFormat format;
        format.setFont(Font());
        // Replaces the format of all the text, so no run keeps its own. The characters stay the
        // same, so TakeChange ignores it and no TextChange fires.
        cursor.setCharFormat(format);
        edit()->setCurrentCharFormat(format);
    }
}

bool TextArea::SelBold() const
{
    // Qt gives the format at the caret's end of a selection, not a blend over it, so mixed runs
    // are judged by one character. The other getters that read charFormat do likewise.
    return edit()->textCursor().charFormat().fontWeight() >= QFont::Bold;
}

void TextArea::SetSelBold(bool value)
{
    QTextCharFormat format;
    format.setFontWeight(value ? QFont::Bold : QFont::Normal);
    MergeSelFormat(format);
}

void TextArea::MergeSelFormat(const QTextCharFormat& format)
{
    // The selection, or with none the format typing goes on in.
    edit()->mergeCurrentCharFormat(format);
}

bool TextArea::SelItalic() const
{
    return edit()->textCursor().charFormat().fontItalic();
}

void TextArea::SetSelItalic(bool value)
{
    QTextCharFormat format;
    format.setFontItalic(value);
    MergeSelFormat(format);
}

bool TextArea::SelUnderline() const
{
    return edit()->textCursor().charFormat().fontUnderline();
}

void TextArea::SetSelUnderline(bool value)
{
    QTextCharFormat format;
    format.setFontUnderline(value);
    MergeSelFormat(format);
}

QString TextArea::SelTextFont() const
{
    const QStringList families = edit()->textCursor().charFormat().fontFamilies().toStringList();
    // A run without a family of its own reports the control's font.
    return families.isEmpty() ? TextFont() : families.first();
}

void TextArea::SetSelTextFont(const QString& value)
{
    QTextCharFormat format;
    format.setFontFamilies({Fonts::Family(value)});
    MergeSelFormat(format);
}

double TextArea::SelTextSize() const
{
    // Points are pixels on screen: the document's point sizes are scaled
    // by the screen's resolution, which keeps fractional sizes exact.
    const QFont font = edit()->textCursor().charFormat().font();
    if (font.pixelSize() > 0)
        return font.pixelSize();
    return font.pointSizeF() * edit()->logicalDpiY() / 72.0;
}

void TextArea::SetSelTextSize(double value)
{
    const double size = value > 0 ? value : Fonts::SystemTextSize();
    QTextCharFormat format;
    // At 96 dots an inch, 12 is stored as 9 points, which SelTextSize turns back into 12.
    format.setFontPointSize(size * 72.0 / edit()->logicalDpiY());
    MergeSelFormat(format);
}

Color TextArea::SelTextColor() const
{
    const QTextCharFormat format = edit()->textCursor().charFormat();
    return format.hasProperty(QTextFormat::ForegroundBrush) ? Color::FromQColor(format.foreground().color()) : TextColor();
}

void TextArea::SetSelTextColor(const Color& value)
{
    QTextCharFormat format;
    format.setForeground(value.ToQColor());
    MergeSelFormat(format);
}

int TextArea::SelAlignment() const
{
    return TextControls::AlignmentOf(edit()->textCursor().blockFormat().alignment());
}

void TextArea::SetSelAlignment(int value)
{
    QTextBlockFormat format;
    format.setAlignment(TextControls::HorizontalAlignment(value));
    // Applies to whole paragraphs: those the selection touches, or the caret's own.
    edit()->textCursor().mergeBlockFormat(format);
}

void TextArea::CopyFrom(const RectControl& design)
{
    RectControl::CopyFrom(design);
    if (auto* other = dynamic_cast<const TextArea*>(&design)) {
        // The mode comes before the text, as SetText takes a different path for each.
        SetStyled(other->Styled());
        SetReadOnly(other->ReadOnly());
        SetScrollbarVertical(other->ScrollbarVertical());
        SetScrollbarHorizontal(other->ScrollbarHorizontal());
        SetAcceptTabs(other->AcceptTabs());
        SetLimitText(other->limitText);
        SetHasBorder(other->HasBorder());
        CopySharedFrom(*other);
        SetText(other->Text());
        // Works on the paragraphs that exist at the time, so it follows SetText.
        SetAlignment(other->alignment);
    }
}
