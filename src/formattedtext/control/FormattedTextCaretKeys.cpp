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

void FormattedText::handleLeftArrowKey()
{
    if (Keyboard::ShiftKey()) {
        if (isWordKeyPressed())
            handleShiftOptionLeftArrowKey();
        else
            doc->addToSelection(-1);
        finishCaretKey(false);
        return;
    }
    FTInsertionOffset start, end;
    doc->getSelectionRange(start, end);
    if (doc->isSelected())
        collapseSelection(start, false);
    else if (isWordKeyPressed())
        doc->setInsertionPoint(doc->findWordBoundaryAtInsertion(false, false), false);
    else
        doc->moveInsertionPoint(-1, true);
    finishCaretKey(true);
}

void FormattedText::handleRightArrowKey()
{
    if (Keyboard::ShiftKey()) {
        if (isWordKeyPressed())
            handleShiftOptionRightArrowKey();
        else
            doc->addToSelection(1);
        finishCaretKey(false);
        return;
    }
    FTInsertionOffset start, end;
    doc->getSelectionRange(start, end);
    if (doc->isSelected())
        collapseSelection(end, true);
    else if (isWordKeyPressed())
        doc->setInsertionPoint(doc->findWordBoundaryAtInsertion(true, false), false);
    else
        doc->moveInsertionPoint(1, true);
    finishCaretKey(true);
}

void FormattedText::handleUpArrowKey()
{
    if (Keyboard::ShiftKey()) {
        if (isWordKeyPressed())
            handleShiftOptionUpArrowKey();
        else
            doc->addToSelectionByLine(-1);
        finishCaretKey(false);
        return;
    }
    FTInsertionOffset start, end;
    doc->getSelectionRange(start, end);
    if (doc->isSelected())
        collapseSelection(start - 1, true);
    if (isWordKeyPressed()) {
        FTInsertionOffset caret = doc->getInsertionOffset();
        const int paragraph = caret.offset == 0 ? std::max(caret.paragraph - 1, 0) : caret.paragraph;
        doc->setInsertionPoint(paragraph, 0, false);
    } else {
        doc->moveInsertionPointByLine(-1, FTNumeric::toInt32(doc->getInsertionPoint().getCaretOffset(false)),
                                      getDisplayScale());
    }
    finishCaretKey(true);
}

void FormattedText::handleDownArrowKey()
{
    if (Keyboard::ShiftKey()) {
        if (isWordKeyPressed())
            handleShiftOptionDownArrowKey();
        else
            doc->addToSelectionByLine(1);
        finishCaretKey(false);
        return;
    }
    FTInsertionOffset start, end;
    doc->getSelectionRange(start, end);
    if (doc->isSelected())
        collapseSelection(end, true);
    if (isWordKeyPressed()) {
        FTInsertionOffset caret = doc->getInsertionOffset();
        int paragraph = caret.paragraph;
        if (caret.isEndOfParagraph())
            paragraph = std::min(paragraph + 1, doc->getParagraphCount() - 1);
        doc->setInsertionPoint(paragraph, doc->getParagraph(paragraph)->getLength(), true);
        doc->getInsertionPoint().setBias(false);
    } else {
        doc->moveInsertionPointByLine(1, FTNumeric::toInt32(doc->getInsertionPoint().getCaretOffset(false)),
                                      getDisplayScale());
    }
    finishCaretKey(true);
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

void FormattedText::handleShiftOptionLeftArrowKey()
{
    const FTInsertionOffset c = doc->getInsertionOffset();
    FTInsertionOffset s, e;
    doc->getSelectionRange(s, e);
    const bool selected = doc->isSelected();
    FTInsertionOffset b = doc->findWordBoundaryAtInsertion(false, selected && c == e);
    // Shrinking stops at the start rather than passing it.
    if (selected && b < s)
        b = doc->findWordBoundaryAtInsertion(false, false);
    selectAfterMove(*doc, selected, s, e, c, b);
}

void FormattedText::handleShiftOptionRightArrowKey()
{
    const FTInsertionOffset c = doc->getInsertionOffset();
    FTInsertionOffset s, e;
    doc->getSelectionRange(s, e);
    const bool selected = doc->isSelected();
    FTInsertionOffset b = doc->findWordBoundaryAtInsertion(true, selected && c == s);
    if (selected && e < b)
        b = doc->findWordBoundaryAtInsertion(true, false);
    selectAfterMove(*doc, selected, s, e, c, b);
}

void FormattedText::handleShiftOptionUpArrowKey()
{
    const FTInsertionOffset c = doc->getInsertionOffset();
    FTInsertionOffset s, e;
    doc->getSelectionRange(s, e);
    const int paragraph = c.offset == 0 ? std::max(c.paragraph - 1, 0) : c.paragraph;
    selectAfterMove(*doc, doc->isSelected(), s, e, c, doc->newInsertionOffset(paragraph, 0));
}

void FormattedText::handleShiftOptionDownArrowKey()
{
    const FTInsertionOffset c = doc->getInsertionOffset();
    FTInsertionOffset s, e;
    doc->getSelectionRange(s, e);
    int paragraph = c.paragraph;
    if (c.isEndOfParagraph())
        paragraph = std::min(paragraph + 1, doc->getParagraphCount() - 1);
    selectAfterMove(*doc, doc->isSelected(), s, e, c,
                    doc->newInsertionOffset(paragraph, doc->getParagraph(paragraph)->getLength()));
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
        doc->deselectResizePictures();
        doc->deselectAll();
        doc->moveInsertionPointToEnd(true);
        doc->moveToPage(doc->getNumberOfPages());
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
