// The caret keys: the arrows, Home, End, Page Up and Page Down, with Shift
// (extend the selection) and Ctrl (by words and paragraphs; Home and End to
// the document's ends). Home and End alone go to the ends of the caret's
// line, as Linux editors do. The position arithmetic is the document's;
// these handlers decide which move a key means and what happens to the
// selection, the remembered column, the pending style and the typing group.
#include "formattedtext/control/FormattedText.h"

#include "formattedtext/model/FTNumeric.h"
#include "formattedtext/model/FTUndoManager.h"
#include "framework/app/Keyboard.h"

#include <algorithm>

bool FormattedText::isWordKeyPressed() const
{
    return Keyboard::CommandKey() || Keyboard::OptionKey();
}

void FormattedText::finishCaretKey(bool plain)
{
    if (plain) {
        doc->setAnchor();
        // Text typed after the move undoes apart from text typed before it.
        undo->startNewInsertion(doc->getInsertionOffset());
    }
    scrollToCaret();
    setStyleBinding(nullptr);
}

void FormattedText::collapseSelection(const FTInsertionOffset& position, bool recompute)
{
    // A picture with handles counts as the selection; the caret leaves it
    // beside the picture and the handles go, so that the next key moves on.
    doc->deselectResizePictures();
    deselectAll();
    setInsertionPoint(position, recompute);
}

void FormattedText::horizontalArrowKey(bool forward)
{
    const int step = forward ? 1 : -1;
    if (Keyboard::ShiftKey()) {
        if (isWordKeyPressed())
            shiftWordMove(forward);
        else
            doc->addToSelection(step);
        finishCaretKey(false);
        return;
    }
    FTInsertionOffset start, end;
    doc->getSelectionRange(start, end);
    // A selection only collapses, to the side of the key.
    if (doc->isSelected())
        collapseSelection(forward ? end : start, forward);
    else if (isWordKeyPressed())
        doc->setInsertionPoint(doc->findWordBoundaryAtInsertion(forward, false), false);
    else
        doc->moveInsertionPoint(step, true);
    finishCaretKey(true);
}

void FormattedText::verticalArrowKey(bool down)
{
    if (Keyboard::ShiftKey()) {
        if (isWordKeyPressed())
            shiftParagraphMove(down);
        else
            doc->addToSelectionByLine(down ? 1 : -1);
        finishCaretKey(false);
        return;
    }
    FTInsertionOffset start, end;
    doc->getSelectionRange(start, end);
    // A selection collapses, then the caret moves on from there.
    if (doc->isSelected())
        collapseSelection(down ? end : start - 1, true);
    if (isWordKeyPressed()) {
        doc->setInsertionPoint(paragraphEdge(doc->getInsertionOffset(), down), down);
        if (down)
            doc->getInsertionPoint().setBias(false);
    } else {
        doc->moveInsertionPointByLine(down ? 1 : -1,
                                      FTNumeric::toInt32(doc->getInsertionPoint().getCaretOffset(false)),
                                      getDisplayScale());
    }
    finishCaretKey(true);
}

void FormattedText::handleLeftArrowKey()
{
    horizontalArrowKey(false);
}

void FormattedText::handleRightArrowKey()
{
    horizontalArrowKey(true);
}

void FormattedText::handleUpArrowKey()
{
    verticalArrowKey(false);
}

void FormattedText::handleDownArrowKey()
{
    verticalArrowKey(true);
}

namespace {

// The selection after a Shift+Ctrl move of the caret from c to b: the end
// the caret held moves to b, the other stays; without a selection c to b.
void selectAfterMove(FTDocument& doc, bool selected, const FTInsertionOffset& s, const FTInsertionOffset& e,
                     const FTInsertionOffset& c, const FTInsertionOffset& b)
{
    doc.setInsertionPoint(b, false);
    if (!selected)
        doc.selectSegment(b, c);
    else if (c == s)
        doc.selectSegment(b, e);
    else
        doc.selectSegment(s, b);
    doc.setAnchor();
}

} // namespace

void FormattedText::shiftWordMove(bool forward)
{
    const FTInsertionOffset c = doc->getInsertionOffset();
    FTInsertionOffset s, e;
    doc->getSelectionRange(s, e);
    const bool selected = doc->isSelected();
    // Shrinking passes the blanks between the words too, so that the
    // selection does not begin or end with them; but it stops short of
    // passing the other end.
    FTInsertionOffset b = doc->findWordBoundaryAtInsertion(forward, selected && c == (forward ? s : e));
    if (selected && (forward ? e < b : b < s))
        b = doc->findWordBoundaryAtInsertion(forward, false);
    selectAfterMove(*doc, selected, s, e, c, b);
}

void FormattedText::shiftParagraphMove(bool down)
{
    const FTInsertionOffset c = doc->getInsertionOffset();
    FTInsertionOffset s, e;
    doc->getSelectionRange(s, e);
    selectAfterMove(*doc, doc->isSelected(), s, e, c, paragraphEdge(c, down));
}

FTInsertionOffset FormattedText::paragraphEdge(const FTInsertionOffset& caret, bool end) const
{
    // At its paragraph's start (end) the caret goes on to the previous
    // (next) paragraph's; the document's first and last stay.
    int paragraph = caret.paragraph;
    if (!end && caret.offset == 0)
        paragraph = std::max(paragraph - 1, 0);
    else if (end && caret.isEndOfParagraph())
        paragraph = std::min(paragraph + 1, doc->getParagraphCount() - 1);
    return doc->newInsertionOffset(paragraph, end ? doc->getParagraph(paragraph)->getLength() : 0);
}

void FormattedText::extendSelectionTo(const std::function<void()>& move)
{
    const FTInsertionOffset c = doc->getInsertionOffset();
    FTInsertionOffset s, e;
    doc->getSelectionRange(s, e);
    // The end the caret does not hold stays.
    FTInsertionOffset fixed = c;
    if (doc->isSelected())
        fixed = c == s ? e : s;
    move();
    const FTInsertionOffset b = doc->getInsertionOffset();
    doc->deselectResizePictures();
    doc->setInsertionPoint(b, false);
    if (b == fixed)
        doc->deselectAll();
    else
        doc->selectSegment(fixed, b);
    doc->setAnchor();
}

void FormattedText::handleHomeKey()
{
    if (Keyboard::CommandKey()) {
        // Ctrl+Home: the document's start.
        if (Keyboard::ShiftKey()) {
            doc->selectSegment(doc->newInsertionOffset(0, 0), doc->getInsertionOffset());
            update(true, true);
            return;
        }
        doc->deselectResizePictures();
        doc->deselectAll();
        doc->moveInsertionPointToBeginning(true);
        doc->moveToPage(0);
        return;
    }
    if (Keyboard::ShiftKey()) {
        extendSelectionTo([this] { doc->moveInsertionPointToLineStart(true); });
        finishCaretKey(false);
        return;
    }
    if (doc->isSelected()) {
        FTInsertionOffset caret = doc->getInsertionOffset();
        collapseSelection(caret, false);
    }
    doc->moveInsertionPointToLineStart(true);
    finishCaretKey(true);
}

void FormattedText::handleEndKey()
{
    if (Keyboard::CommandKey()) {
        // Ctrl+End: the document's end.
        const int last = doc->getParagraphCount() - 1;
        const FTInsertionOffset end = doc->newInsertionOffset(last, doc->getParagraph(last)->getLength());
        if (Keyboard::ShiftKey()) {
            doc->selectSegment(doc->getInsertionOffset(), end);
            update(true, true);
            return;
        }
        // The caret goes there; the view follows it (not the last page's top).
        doc->deselectResizePictures();
        doc->deselectAll();
        doc->moveInsertionPointToEnd(true);
        return;
    }
    if (Keyboard::ShiftKey()) {
        extendSelectionTo([this] { doc->moveInsertionPointToLineEnd(true); });
        finishCaretKey(false);
        return;
    }
    if (doc->isSelected()) {
        FTInsertionOffset caret = doc->getInsertionOffset();
        collapseSelection(caret, false);
    }
    doc->moveInsertionPointToLineEnd(true);
    finishCaretKey(true);
}

void FormattedText::HandlePageUp(bool inhibit)
{
    setInhibitUpdates(inhibit);
    scrollToCaretFlag = false;
    scrollPage(-1);
}

void FormattedText::HandlePageDown(bool inhibit)
{
    setInhibitUpdates(inhibit);
    scrollToCaretFlag = false;
    scrollPage(1);
}
