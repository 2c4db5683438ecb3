// The control as a client of the platform's text system, and the focus
// and pointer events of its base class. The text system counts the document
// as one run of characters, each paragraph end one character, from 0.
#include "formattedtext/control/FormattedText.h"

#include "formattedtext/control/FTInsertionPointTimer.h"
#include "formattedtext/control/FTUpdateTimer.h"
#include "formattedtext/model/FTLine.h"
#include "formattedtext/model/FTNumeric.h"
#include "formattedtext/model/FTParagraph.h"
#include "formattedtext/model/FTStyleRun.h"
#include "framework/app/MouseCursors.h"

#include <algorithm>

// Maps a text system index to paragraph and offset by walking the paragraphs. With paragraphs of 5
// and 3 characters, index 5 is the end of the first (0, 5), 6 the start of the second (1, 0), and
// 20 lies past the text and gives its end (1, 3). A negative index, or a document without
// paragraphs, gives (0, 0).
FTInsertionOffset FormattedText::TIC_GetInsertionOffsetFromOffset(int index)
{
    const int last = doc->getParagraphCount() - 1;
    if (index < 0 || last < 0)
        return doc->newInsertionOffset(0, 0);
    for (int i = 0; i <= last; ++i) {
        const int length = doc->getParagraph(i)->getLength();
        // Equal counts as inside: the place before the paragraph's end character still belongs to
        // this paragraph.
        if (index <= length)
            return doc->newInsertionOffset(i, index);
        index -= length + 1;
    }
    return doc->newInsertionOffset(last, doc->getParagraph(last)->getLength());
}

// The inverse of TIC_GetInsertionOffsetFromOffset: with paragraphs of 5 and 3 characters, (1, 2)
// gives 6 + 2 = 8. The offset is added as it is, without a limit, so one beyond its paragraph's
// length would point into the next; handleMoveContentDown cuts it first for that reason.
int FormattedText::TIC_GetOffsetFromInsertionOffset(const FTInsertionOffset& position)
{
    int index = 0;
    for (int i = 0; i < position.paragraph && i < doc->getParagraphCount(); ++i)
        index += doc->getParagraph(i)->getLength() + 1;
    return index + position.offset;
}

// Expects document to be the control's own doc, since the index is resolved against doc. True
// means that the paragraph was found; line may still be null, so the caller tests it too. On false
// neither output is written.
bool FormattedText::TIC_GetLineAtCharacterIndex(FTDocument* document, int index, FTLine*& line,
                                                int& offsetInLine)
{
    if (!document)
        return false;
    FTInsertionOffset position = TIC_GetInsertionOffsetFromOffset(index);
    FTParagraph* paragraph = document->getParagraph(position.paragraph);
    if (!paragraph)
        return false;
    int lineIndex = 0;
    // A position at a line's end counts to the next line of its paragraph.
    paragraph->findLine(0, position.offset, true, lineIndex, offsetInLine);
    line = paragraph->getLine(lineIndex);
    return true;
}

FTStyleRun* FormattedText::TIC_GetStyleRunAtOffset(int index)
{
    FTInsertionOffset position = TIC_GetInsertionOffsetFromOffset(index);
    FTParagraph* paragraph = doc->getParagraph(position.paragraph);
    if (!paragraph)
        return nullptr;
    int at = paragraph->findItem(position.offset, false);
    FTObjectPtr item = paragraph->getItem(at);
    // After an item's last character the item after it holds the index: at
    // the boundary of two runs, the second.
    if (item && position.offset >= item->getStartPosition() + item->getLength() - 1)
        item = paragraph->getItem(++at);
    // The static_cast checks nothing itself, so kind() is asked first. An index held by another
    // kind of object, such as a picture, has no style run and gives null.
    return item && item->kind() == FTObject::Kind::StyleRun ? static_cast<FTStyleRun*>(item.get()) : nullptr;
}

int FormattedText::Event_TextLength()
{
    if (!doc)
        return 0;
    const int n = doc->getParagraphCount();
    const int length = doc->getLength();
    // The last paragraph has no end character to count, hence n - 1. Paragraphs of 5 and 3
    // characters make 8 + 1 = 9, the same index that TIC_GetOffsetFromInsertionOffset gives for
    // the document's end.
    return n < 2 ? length : length + n - 1;
}

QString FormattedText::Event_TextForRange(const std::shared_ptr<TextRange>& range)
{
    if (!range || !doc)
        return QString();
    // Both ends are brought into the document by the conversion, so a range reaching past the text
    // yields the part that exists.
    FTInsertionOffset start = TIC_GetInsertionOffsetFromOffset(range->Location);
    FTInsertionOffset end = TIC_GetInsertionOffsetFromOffset(range->EndLocation());
    return doc->getText(start, end);
}

int FormattedText::Event_BaselineAtIndex(int index)
{
    if (!doc)
        return 0;
    FTInsertionOffset position = TIC_GetInsertionOffsetFromOffset(index);
    FTParagraph* paragraph = doc->getParagraph(position.paragraph);
    if (!paragraph)
        return 0;
    int lineIndex = 0, offsetInLine = 0;
    paragraph->findLine(0, position.offset, true, lineIndex, offsetInLine);
    FTLine* line = paragraph->getLine(lineIndex);
    return line ? line->getYPos() : 0;
}

int FormattedText::Event_CharacterAtPoint(int x, int y)
{
    if (!doc)
        return -1;
    // The display lies one point inside the control.
    FTInsertionOffset position = doc->findCharacterOffset(x - 1, y - 1);
    // -1 tells the text system that no character lies at the point; 0 would be a valid index.
    return position.isSet() ? TIC_GetOffsetFromInsertionOffset(position) : -1;
}

QString FormattedText::Event_FontNameAtLocation(int location)
{
    // doc is tested here because TIC_GetStyleRunAtOffset uses it without a test of its own.
    FTStyleRun* run = doc ? TIC_GetStyleRunAtOffset(location) : nullptr;
    return run ? run->font() : QString();
}

int FormattedText::Event_FontSizeAtLocation(int location)
{
    FTStyleRun* run = doc ? TIC_GetStyleRunAtOffset(location) : nullptr;
    return run ? run->getFontSize() : 0;
}

std::shared_ptr<TextRange> FormattedText::Event_IncompleteTextRange()
{
    return TIC_m_incompleteTextRange;
}

std::shared_ptr<TextRange> FormattedText::Event_SelectedRange()
{
    if (!doc)
        return std::make_shared<TextRange>(0, 0);
    FTInsertionOffset start, end;
    if (doc->isSelected()) {
        doc->getSelectionRange(start, end);
    } else {
        // Without a selection the answer is an empty range at the caret, which still tells where
        // typed text will go.
        start = doc->getInsertionOffset();
        end = start;
    }
    const int first = TIC_GetOffsetFromInsertionOffset(start);
    // The length is a difference of indexes, so paragraph ends inside the selection count. From
    // (0, 3) to (1, 2), with a first paragraph of 5 characters, it is 8 - 3 = 5.
    return std::make_shared<TextRange>(first, TIC_GetOffsetFromInsertionOffset(end) - first);
}

std::optional<QRect> FormattedText::Event_RectForRange(const std::shared_ptr<TextRange>& range)
{
    if (!range || !doc)
        return std::nullopt;
    FTLine* line = nullptr;
    int offsetInLine = 0;
    if (!TIC_GetLineAtCharacterIndex(doc.get(), range->Location, line, offsetInLine) || !line)
        return std::nullopt;
    // The range is cut at the end of its line.
    range->Length = std::min(range->Length, line->getLength() - offsetInLine);
    const QPoint caret = caretPointInControl(TIC_xCaret, TIC_yCaret);
    const int height = FTNumeric::toInt32(line->getLineHeight(false, getDisplayScale()));
    // A rectangle without width at the stored caret position; the range only decides which line
    // gives the height.
    return QRect(caret.x(), caret.y(), 0, height);
}

QPoint FormattedText::caretPointInControl(int x, int y)
{
    // Outside page view the coordinates are used as they come; in page view the conversion
    // overwrites both. A caret without a paragraph proxy counts as on page 0.
    int dx = x, dy = y;
    if (isPageViewMode()) {
        FTParagraphProxyPtr proxy = doc->getInsertionPoint().getCurrentProxyParagraph();
        convertPageToDisplayCoordinates(proxy ? proxy->getAbsolutePage() : 0, x, y, dx, dy);
    }
    // In the control's points: the display lies one point inside it.
    return QPoint(dx + xDisplayAlignmentOffset + 1, dy + 1);
}

void FormattedText::Event_GotFocus()
{
    callGotFocus();
}

void FormattedText::Event_LostFocus()
{
    // The completion list taking the keyboard is no loss of focus.
    if (!AutoComplete || !m_bAutoCompleteVisible)
        callLostFocus();
}

// Starts what callLostFocus stops. The timers may be absent, so each is tested. focusState is set
// before OnGotFocus, so the host's handler already finds the control focused.
void FormattedText::callGotFocus()
{
    setVisibleCursorState(true);
    // The control takes over the edit menu while it has the focus; callLostFocus must turn this on
    // again, or the menu would stay off for other controls.
    setEditMenuAutoEnable(false);
    if (insertionPointTimer)
        insertionPointTimer->start();
    if (updateTimer)
        updateTimer->start();
    focusState = true;
    blinkCaret(true);
    if (OnGotFocus)
        OnGotFocus();
    update(false, true);
}

void FormattedText::callLostFocus()
{
    if (insertionPointTimer)
        insertionPointTimer->stop();
    if (updateTimer)
        updateTimer->stop();
    blinkCaret(false);
    // Cleared before OnLostFocus, so that the handler sees the control without focus.
    focusState = false;
    setEditMenuAutoEnable(true);
    if (OnLostFocus)
        OnLostFocus();
    update(false, true);
    setVisibleCursorState(true);
    setMouseCursor(Cursors::NoCursor);
}

void FormattedText::Event_MouseMove(int x, int y)
{
    // From here on the point is in display coordinates, also for the host: (1, 1) in the control
    // arrives at OnMouseMove as (0, 0).
    callMouseMove(x - 1, y - 1);
}

void FormattedText::Event_MouseEnter()
{
    callMouseEnter();
}

void FormattedText::Event_MouseExit()
{
    callMouseExit();
}

void FormattedText::callMouseMove(int x, int y)
{
    setVisibleCursorState(true);
    if (OnMouseMove)
        OnMouseMove(x, y);
    // Comes after the host's handler, so the control's own choice of pointer has the last word
    // during a move.
    setMousePointer(x, y);
}

void FormattedText::callMouseEnter()
{
    if (OnMouseEnter)
        OnMouseEnter();
}

void FormattedText::callMouseExit()
{
    setVisibleCursorState(true);
    // The cursor is reset before OnMouseExit, so one that the host sets in its handler is not
    // overwritten here.
    setMouseCursor(Cursors::NoCursor);
    if (OnMouseExit)
        OnMouseExit();
}
