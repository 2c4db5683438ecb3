#include "framework/ui/TextAreaShownLines.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QTextFrame>

#include <algorithm>

namespace {

// Paragraphs copied at first: more than a text block's preview shows of
// short paragraphs. Too few, the copy doubles until it fills the view.
constexpr int FirstCopy = 16;

// The paragraph and character formats a paragraph has of its own (its
// alignment, and the look of its end and of an empty paragraph), which a
// fragment leaves out at its ends.
void TakeParagraphFormats(const QTextBlock& into, const QTextBlock& from)
{
    QTextCursor cursor(into);
    cursor.setBlockFormat(from.blockFormat());
    cursor.setBlockCharFormat(from.charFormat());
}

} // namespace

TextAreaShownLines::TextAreaShownLines(QTextEdit& area) : area(area) {}

TextAreaShownLines::~TextAreaShownLines()
{
    delete copy.data();
}

QWidget& TextAreaShownLines::Widget()
{
    TakeLook();
    LayOut();
    const int all = area.document()->blockCount();
    if (copied == 0)
        CopyParagraphs(std::min(FirstCopy, all));
    while (!FillsView())
        CopyParagraphs(std::min(2 * copied, all));
    TakeSelectionAndScroll();
    return *copy;
}

void TextAreaShownLines::TakeLook()
{
    if (!copy) {
        copy = new QTextEdit;
        copied = 0;
    }
    // Beside the area, so that it draws in the style the area inherits. Not
    // inside it: a hidden widget drawn has its hidden ancestors laid out.
    if (copy->parentWidget() != area.parentWidget())
        copy->setParent(area.parentWidget());
    copy->setVisible(false);
    copy->setFrameShape(area.frameShape());
    copy->setFrameShadow(area.frameShadow());
    copy->setLineWidth(area.lineWidth());
    copy->setMidLineWidth(area.midLineWidth());
    copy->setFont(area.font());
    copy->setPalette(area.palette());
    copy->setVerticalScrollBarPolicy(area.verticalScrollBarPolicy());
    copy->setHorizontalScrollBarPolicy(area.horizontalScrollBarPolicy());
    copy->setLineWrapMode(area.lineWrapMode());
    copy->setLineWrapColumnOrWidth(area.lineWrapColumnOrWidth());
    copy->setWordWrapMode(area.wordWrapMode());
    copy->setTabStopDistance(area.tabStopDistance());
    copy->setCursorWidth(area.cursorWidth());
    copy->setPlaceholderText(area.placeholderText());
    copy->setTextInteractionFlags(area.textInteractionFlags());
    copy->resize(area.size());
}

void TextAreaShownLines::LayOut()
{
    // A hidden widget hears of its size only once it is drawn or shown:
    // the copy is told now, so that its lines are laid out at its width
    // before they are measured.
    if (!copy->testAttribute(Qt::WA_PendingResizeEvent))
        return;
    QResizeEvent resized(copy->size(), QSize());
    QCoreApplication::sendEvent(copy.data(), &resized);
    copy->setAttribute(Qt::WA_PendingResizeEvent, false);
}

void TextAreaShownLines::CopyParagraphs(int count)
{
    // Made apart and then handed to the copy, which lays it out whole and
    // at once (a document changed under an editor is laid out a step at a
    // time).
    QTextDocument& from = *area.document();
    auto* to = new QTextDocument(copy.data());
    to->setUndoRedoEnabled(false);
    to->setDefaultFont(from.defaultFont());
    to->setDefaultTextOption(from.defaultTextOption());
    to->setIndentWidth(from.indentWidth());
    to->setUseDesignMetrics(from.useDesignMetrics());
    to->rootFrame()->setFrameFormat(from.rootFrame()->frameFormat());
    const QTextBlock last = from.findBlockByNumber(count - 1);
    QTextCursor range(&from);
    range.setPosition(last.position() + last.length() - 1, QTextCursor::KeepAnchor);
    QTextCursor(to).insertFragment(range.selection());
    TakeParagraphFormats(to->firstBlock(), from.firstBlock());
    TakeParagraphFormats(to->lastBlock(), last);
    // The editor drops the document it made itself; the copy's own go here.
    const QPointer<QTextDocument> before = copy->document();
    copy->setDocument(to);
    if (before && before->parent() == copy)
        delete before.data();
    copied = count;
}

bool TextAreaShownLines::FillsView() const
{
    if (copied >= area.document()->blockCount())
        return true;
    // The paragraphs not copied start below the last one copied: none shows
    // once it reaches the view's bottom.
    const QTextDocument& text = *copy->document();
    const double bottom = text.documentLayout()->blockBoundingRect(text.lastBlock()).bottom();
    return bottom >= area.verticalScrollBar()->value() + copy->viewport()->height();
}

void TextAreaShownLines::TakeSelectionAndScroll()
{
    const QTextCursor selection = area.textCursor();
    const int end = copy->document()->characterCount() - 1;
    QTextCursor same(copy->document());
    same.setPosition(std::min(selection.anchor(), end));
    same.setPosition(std::min(selection.position(), end), QTextCursor::KeepAnchor);
    // Setting the cursor scrolls to it: the scroll position is taken after.
    copy->setTextCursor(same);
    copy->verticalScrollBar()->setValue(area.verticalScrollBar()->value());
    copy->horizontalScrollBar()->setValue(area.horizontalScrollBar()->value());
}
