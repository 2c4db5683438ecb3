// Growing and shrinking the document's selection by characters from the
// keyboard. The anchor tells which end moves; character counts give the
// junction between a non-empty paragraph's end and the next paragraph no
// width, while position arithmetic takes one step to cross it.
#include "formattedtext/model/FTDocument.h"

#include <algorithm>
#include <cstdlib>

namespace {
bool inEmptyParagraph(const FTInsertionOffset& position)
{
    FTParagraph* p = position.getParagraph();
    return p && p->getLength() == 0;
}

bool inFilledParagraph(const FTInsertionOffset& position)
{
    FTParagraph* p = position.getParagraph();
    return p && p->getLength() > 0;
}
} // namespace

void FTDocument::addToSelection(int characters)
{
    if (characters == 0)
        return;
    FTInsertionOffset start, end;
    int length = 0;
    if (isSelected()) {
        getSelectionRange(start, end);
        length = getSelectionLength();
    } else {
        start = getInsertionOffset();
        end = start.clone();
    }
    bool keep = false;
    switch (anchor) {
    case AnchorLeft: keep = addToSelectionAnchorLeft(characters, length, start, end); break;
    case AnchorRight: keep = addToSelectionAnchorRight(characters, length, start, end); break;
    case AnchorNone: keep = addToSelectionAnchorNone(characters, length, start, end); break;
    }
    updateSelectionAndAnchor(keep, start, end);
    insertionPoint->calculateCaretOffset();
}

bool FTDocument::addToSelectionAnchorLeft(int n, int length, FTInsertionOffset& start, FTInsertionOffset& end)
{
    if (n < 0) {
        start = start + n;
        // Crossing a paragraph mark also takes the last character before it.
        if (start.isEndOfParagraph() && inFilledParagraph(start))
            start = start - 1;
        if (start.isBetweenLines())
            start.bias = true;
        return true;
    }
    if (length > 0 && n == length) {
        anchor = AnchorNone;
        if (inEmptyParagraph(end))
            end = end + 1;
        setInsertionPoint(end, true);
        return false;
    }
    FTInsertionOffset p = start + n;
    if (p.compare(end) > 0) {
        start = end;
        end = p;
        anchor = AnchorRight;
    } else {
        start = p;
    }
    return true;
}

bool FTDocument::addToSelectionAnchorRight(int n, int length, FTInsertionOffset& start, FTInsertionOffset& end)
{
    if (n < 1) {
        if (length >= 1 && std::abs(n) == length) {
            anchor = AnchorNone;
            setInsertionPoint(start, true);
            return false;
        }
        FTInsertionOffset p = end + n;
        if (p.compare(start) < 0) {
            end = start;
            start = p;
            anchor = AnchorLeft;
        } else {
            end = p;
            // The end then shows at the end of the previous paragraph.
            if (end.isBeginningOfParagraph() && inFilledParagraph(end))
                end = end - 1;
        }
        return true;
    }
    end = end + n;
    // Crossing a paragraph mark also takes the first character after it.
    if (end.isBeginningOfParagraph() && inFilledParagraph(end))
        end = end + 1;
    else
        end.bias = false;
    return true;
}

bool FTDocument::addToSelectionAnchorNone(int n, int length, FTInsertionOffset& start, FTInsertionOffset& end)
{
    if (length != 0)
        return true; // a selection without an anchor is not changed by characters
    FTInsertionOffset c = getInsertionOffset();
    if (n < 0) {
        if (c.isBeginning())
            return false;
        start = c + n;
        end = c.clone();
        if (end.offset == 0 && inEmptyParagraph(end)) {
            int previous = std::max(end.paragraph - 1, 0);
            FTParagraph* p = getParagraph(previous);
            end = FTInsertionOffset(this, previous, p ? p->getLength() : 0, false);
        }
        anchor = AnchorLeft;
        setInsertionPoint(start, true);
        return true;
    }
    if (c.isEnd())
        return false;
    start = c.clone();
    end = c + n;
    if (start.offset == 0 && inEmptyParagraph(start)) {
        // The empty paragraph's own mark is selected.
        start.bias = true;
        if (n == 1)
            end = FTInsertionOffset(this, start.paragraph, 0, false);
    }
    anchor = AnchorRight;
    setInsertionPoint(end, true);
    return true;
}
