// Mouse presses and releases: caret placement, shift-clicks, the counting
// of double and triple clicks (the same character within twice the
// system's double-click interval of the series' first click) and what they
// select, and the click on a link.
#include "formattedtext/control/FormattedText.h"

#include "formattedtext/model/FTCodePoints.h"
#include "formattedtext/model/FTCustom.h"
#include "formattedtext/model/FTPage.h"
#include "formattedtext/model/FTUndoManager.h"
#include "framework/app/Keyboard.h"
#include "framework/core/TextFunctions.h"
#include "framework/core/Ticks.h"
#include "framework/gfx/Picture.h"

// Turns presses and releases into caret moves, selections, link clicks and picture handling. A
// press first offers itself to a picture handle, then places the caret, counts the click and
// selects a word or paragraph, and last looks for a picture. The release completes a single click,
// ends any picture work and clears the state of the press. The anchor fields set here also steer
// the selection while the pointer is dragged, and the click count depends on the anchor that caret
// placement has just set.
bool FormattedText::Event_MouseDown(int x, int y)
{
    // The display lies one point inside the control.
    return callMouseDown(x - 1, y - 1);
}

void FormattedText::Event_MouseUp(int x, int y)
{
    callMouseUp(x - 1, y - 1);
}

bool FormattedText::callMouseDown(int x, int y)
{
    finishComposition();
    targetCustomObject = nullptr;
    if (!doc || (OnMouseDown && OnMouseDown(x, y)))
        return false; // the host took the press
    inMouseDownEvent = true;
    // A press on an existing selection keeps the earlier time, so the delay before a drag of that
    // selection counts from the press before it.
    if (!doc->isSelected())
        absoluteMouseDownTime = Ticks();
    SetFocus();
    inMouseDrag = false;
    inDragAndDrop = false;
    // Taken before this press can select another picture; callMouseUp compares the two to tell a
    // first click on a picture from a click on one that already had handles.
    currentResizePicture = doc->getResizePicture();
    targetResizePicture = nullptr;
    if (IsContextualClick()) {
        // No release follows a contextual click: no press stays in progress.
        inMouseDownEvent = false;
        return false;
    }
    // Clears what the last press left behind. An unset imageResizeOffset means that no resize has
    // begun, and anchorType 0 makes a drag select by single positions.
    imageResizeWidthOld = imageResizeHeightOld = imageResizeWidthNew = imageResizeHeightNew = -1;
    imageResizeOffset.clear();
    anchorLeft.clear();
    anchorRight.clear();
    anchorType = 0;
    // False means that a handle was hit, and then the caret and the selection stay as they are.
    if (handlePictureResize(x, y))
        handleMouseDown(x, y);
    handleClickCount(x, y);
    handleClicks(x, y);
    selectPictureOnPress(x, y);
    if (targetCustomObject)
        targetCustomObject->callMouseDown(x, y);
    mouseDownX = mouseDragX = x;
    mouseDownY = mouseDragY = y;
    // Typing after the click undoes apart from typing before it.
    undo->startNewInsertion(doc->getInsertionOffset());
    return true;
}

void FormattedText::handleMouseDown(int x, int y)
{
    // Kept before findInsertionPoint moves the caret, since a shift-click needs the old position
    // as its fixed end.
    currentInsertionOffset = doc->getInsertionOffset();
    if (Keyboard::AsyncShiftKey()) {
        mouseShiftDragSelection(x, y);
        return;
    }
    bool bias = false;
    if (!doc->findInsertionPoint(x, y, bias))
        return;
    // From here the insertion point is the place pressed. It anchors a later drag and is what
    // handleClickCount compares.
    anchorOffset = doc->getInsertionOffset();
    lastEndPosition.clear();
    if (doc->isSelected()) {
        // A press inside the selection may start a drag of it.
        if (!doc->isPositionSelected(doc->getInsertionOffset())) {
            doc->deselectAll();
            update(true, true);
        }
        return;
    }
    // Reached only when nothing was selected: a press on a selection returns above, even if it
    // lies on a link.
    const FTInsertionOffset under = doc->findXYOffset(x, y);
    if (under.isSet()) {
        FTObjectPtr item = doc->getObjectAtOffset(under);
        if (item && item->kind() == FTObject::Kind::StyleRun && !item->link().HyperLink.isEmpty() && OnHyperlinkClick)
            OnHyperlinkClick(item->link().HyperLink);
    }
    blinkCaret(true);
}

void FormattedText::mouseShiftDragSelection(int x, int y)
{
    scrollToMouse(x, y);
    bool bias = false;
    if (!doc->findInsertionPoint(x, y, bias))
        return;
    const FTInsertionOffset n = doc->getInsertionOffset();
    // The pointer is still at the same position, so there is nothing to select or redraw again.
    if (lastEndPosition.isSet() && n == lastEndPosition)
        return;
    lastEndPosition = n;
    FTInsertionOffset s, e;
    if (doc->isSelected()) {
        // An existing selection grows or shrinks towards the click. With 4 to 9 selected, a click
        // at 2 gives 2 to 9 anchored at 9, and a click at 6 gives 4 to 6 anchored at 4.
        doc->getSelectionRange(s, e);
    } else {
        const FTInsertionOffset c = currentInsertionOffset;
        s = c.compare(n) <= 0 ? c : n;
        e = c.compare(n) <= 0 ? n : c;
    }
    if (n < s) {
        doc->selectSegment(n, e);
        anchorOffset = e;
    } else {
        doc->selectSegment(s, n);
        anchorOffset = s;
    }
    inMouseDrag = true;
    update(true, true);
}

void FormattedText::handleClickCount(int, int)
{
    const int64_t now = Ticks();
    // Compares paragraph and offset but not the bias, so clicks that differ only in bias still
    // count as the same place.
    const bool samePlace = (!anchorOffset.isSet() && !lastClickOffset.isSet())
        || (anchorOffset.paragraph == lastClickOffset.paragraph && anchorOffset.offset == lastClickOffset.offset);
    // A shift-click extends the selection; it never continues a series
    // (it keeps the old anchor, which may be where the last click was).
    if (now - mouseDownStartTime > tripleClickTime || clickCount < 1 || clickCount > 3 || !samePlace
        || Keyboard::AsyncShiftKey()) {
        lastClickOffset = anchorOffset;
        // The time is set only when a series starts, so all its clicks must fall within one
        // interval measured from the first.
        mouseDownStartTime = now;
        clickCount = 1;
    } else {
        ++clickCount;
    }
}

// A fourth quick click raises the count to 4 and selects nothing more; the fifth finds a count
// above 3 and starts again at 1.
void FormattedText::handleClicks(int x, int y)
{
    if (clickCount == 2)
        handleDoubleClick(x, y);
    else if (clickCount == 3)
        handleTripleClick(x, y);
}

// Scans outwards from the caret to the nearest delimiters. Character i lies between offsets i - 1
// and i: in "ab cd" with the caret at 1, s ends at 1 and e at 2, and the segment from 0 to 2
// covers "ab".
void FormattedText::selectWordFromInsertionPoint()
{
    const FTInsertionOffset caret = doc->getInsertionOffset();
    FTParagraph* paragraph = doc->getParagraph(caret.paragraph);
    if (!paragraph)
        return;
    const FTText text = FTCodePoints::fromQString(paragraph->getText(true));
    const int length = paragraph->getLength();
    // Character i (from 1) of the paragraph. A picture (code 0) counts as a
    // word character, so that a picture standing alone between delimiters
    // is a one-character word that a double click selects.
    const auto delimiter = [&](int i) {
        if (i < 1 || i > int(text.size()) || text[size_t(i - 1)] == 0)
            return false;
        return FTUtilities::isWordDelimiter(FTCodePoints::toQString(&text[size_t(i - 1)], 1));
    };
    int s = caret.offset;
    while (s >= 1) {
        if (delimiter(s)) {
            ++s;
            break;
        }
        --s;
    }
    int e = caret.offset + 1;
    while (e <= length + 1) {
        if (delimiter(e)) {
            --e;
            break;
        }
        ++e;
    }
    // Without a delimiter on the left the loop leaves s at 0, and without one on the right it
    // leaves e at length + 2; both are brought back into range here.
    s = std::max(s, 1);
    e = std::min(e, length + 1);
    if (s > e)
        return; // between two delimiters
    // A picture standing alone has no text, so it must be caught before the blank test below,
    // which would reject it.
    if (s == e && paragraph->isOffsetPicture(s)) {
        doc->deselectAll();
        if (isOptionKeyPressed())
            static_cast<FTPicture&>(*paragraph->getItem(paragraph->findItem(s, false))).setResizeMode(true);
    } else if (Trim(FTCodePoints::mid(text, s, std::min(e, int(text.size())))).isEmpty()) {
        return;
    } else {
        doc->deselectAll();
    }
    const FTInsertionOffset left = doc->newInsertionOffset(caret.paragraph, s - 1);
    const FTInsertionOffset right = doc->newInsertionOffset(caret.paragraph, e);
    doc->selectSegment(left, right);
    // The word's bounds stay fixed during a drag, which then extends by whole words because
    // anchorType is 2.
    anchorLeft = left;
    anchorRight = right;
    anchorType = 2;
    update(true, true);
}

void FormattedText::handleDoubleClick(int x, int y)
{
    // Compares in page coordinates, and the page must match too, since the same point exists on
    // every page. When the picture is hit, OnDoubleClick is not raised either.
    if (FTPicture* picture = doc->getResizePicture()) {
        FTPage* page = nullptr;
        int left = 0, top = 0, pageIndex = 0, pageX = 0, pageY = 0;
        if (findPictureCoordinates(picture, page, left, top)) {
            convertDisplayToPageCoordinates(x, y, pageIndex, pageX, pageY);
            if (page->getAbsolutePage() == pageIndex && picture->isPointWithin(pageX - left, pageY - top))
                return; // a double click on the picture with handles does nothing
        }
    }
    selectWordFromInsertionPoint();
    if (OnDoubleClick)
        OnDoubleClick(x, y);
}

void FormattedText::handleTripleClick(int x, int y)
{
    FTInsertionOffset start = doc->getInsertionOffset();
    start.offset = 0;
    FTInsertionOffset end = start;
    // For a length of 5 the segment runs from 0 to 6. An empty paragraph keeps end equal to start.
    if (const int length = doc->getParagraph(start.paragraph)->getLength(); length > 0)
        end.offset = length + 1; // the paragraph with its end
    doc->deselectAll();
    doc->deselectResizePictures();
    doc->selectSegment(start, end);
    anchorLeft = start;
    anchorRight = end;
    anchorType = 3;
    update(true, true);
    if (OnTripleClick)
        OnTripleClick(x, y);
}

void FormattedText::callMouseUp(int x, int y)
{
    if (!doc)
        return;
    // Once content is being dragged away, the release is no click, so only the state below is
    // reset.
    if (!inDragAndDrop) {
        // Skips the single click when the press hit a picture that already had its handles.
        if (clickCount == 1 && (!targetResizePicture || currentResizePicture != targetResizePicture))
            handleSingleClick(x, y);
        finishPicturePress();
        setMousePointer(x, y);
        if (targetCustomObject)
            targetCustomObject->callMouseUp(x, y);
        if (OnMouseUp)
            OnMouseUp(x, y);
    }
    doc->setAnchor();
    inMouseDownEvent = false;
    currentResizePicture = nullptr;
    targetResizePicture = nullptr;
    inMouseDrag = false;
    inDragAndDrop = false;
}

bool FormattedText::handleSingleClick(int x, int y)
{
    if (!inMouseDrag) {
        FTParagraph* paragraph = nullptr;
        FTPicture* picture = nullptr;
        const int height = picDisplay ? picDisplay->Height() : 0;
        // Catches a picture that the press passed over because it lay inside a selection; released
        // without a drag, it gets its handles now.
        if (doc->isPointInPicture(x, y, yDisplayPosition, height, paragraph, picture)
            && picture != doc->getResizePicture()) {
            doc->deselectResizePictures();
            doc->setResizePicture(picture, paragraph, x, y);
            undo->startNewInsertion(doc->getInsertionOffset());
        }
    }
    doc->getInsertionPoint().setCaretState(false);
    update(true, true);
    if (OnSingleClick)
        OnSingleClick(x, y);
    // Handles and a content selection do not stay together, and the caret is not moved to the
    // click.
    if (doc->isInResizeMode()) {
        deselectAll();
        return true;
    }
    if (!inMouseDrag) {
        bool bias = false;
        // The release places the caret again, because the press may have left a selection
        // standing.
        if (doc->findInsertionPoint(x, y, bias)) {
            setStyleBinding(nullptr);
            undo->startNewInsertion(doc->getInsertionOffset());
            if (doc->isPositionSelected(doc->getInsertionOffset())) {
                // A click inside a selection kept for a drag that did not come.
                deselectAll();
                doc->setAnchor();
                return true;
            }
            doc->setAnchor();
        }
    }
    if (!doc->isSelected() && doc->getInsertionOffset().offset != Lastinsertion) {
        callSelectionChangedEvent();
        Lastinsertion = doc->getInsertionOffset().offset;
    }
    return true;
}
