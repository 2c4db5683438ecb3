// Structural edits of FTDocument: insertion, deletion and joining,
// segments, and the formatting commands over a range.
#include "formattedtext/model/FTDocument.h"

#include "formattedtext/model/FTHost.h"
#include "formattedtext/model/FTPicture.h"
#include "formattedtext/model/FTStyleRun.h"

#include <algorithm>
#include <cmath>

namespace {
// Edits the paragraph list around the caret and over ranges. Inserted text is cut into plain
// pieces, returns and tabs; each piece replaces the selection if there is one, goes into the
// caret's paragraph and moves the caret on. Deletions over a range end in deleteSegment, which
// trims the two end paragraphs and joins them, while formatting commands hand a whole-paragraph
// and a part-paragraph action to forRange. Offsets count the characters before a position, but
// characters are numbered from 1, so offsets 2 to 5 cover characters 3 to 5. Range ends may come
// in either order.
void order(FTInsertionOffset& start, FTInsertionOffset& end)
{
    if (start.isSet() && end.isSet() && start.compare(end) > 0)
        std::swap(start, end);
}
} // namespace

// Splits the text but keeps each delimiter as a piece of its own and drops empty pieces: "a\r\rb"
// split at "\r" gives "a", "\r", "\r", "b". Joining the pieces again gives back the text.
QStringList FTDocument::splitString(const QString& text, const QString& delimiter)
{
    QStringList pieces = text.split(delimiter);
    // No delimiter was found, so the text comes back as the only piece, even when it is empty.
    if (pieces.size() <= 1)
        return pieces;
    QStringList out;
    for (int i = 0; i < pieces.size() - 1; ++i) {
        if (!pieces.at(i).isEmpty())
            out << pieces.at(i);
        out << delimiter;
    }
    // The last piece has no delimiter after it, so it is handled outside the loop; it is empty
    // when the text ends in a delimiter.
    if (!pieces.back().isEmpty())
        out << pieces.back();
    return out;
}

// Cuts at returns first and then at tabs within each piece, so every return and tab stands alone:
// "a\tb\rc" becomes "a", "\t", "b", "\r", "c". insertString relies on this to pick an action by
// comparing the whole segment.
QStringList FTDocument::segmentString(const QString& text)
{
    QStringList out;
    for (const QString& piece : splitString(text, QStringLiteral("\r"))) {
        if (piece.contains(QLatin1Char('\t')))
            out << splitString(piece, QStringLiteral("\t"));
        else
            out << piece;
    }
    return out;
}

// Replaces the selection with the text at the caret. A lone return or tab takes a short path that
// does not use the style; longer text goes segment by segment, with the style placed before each
// plain segment and at the start of each new paragraph.
void FTDocument::insertString(const QString& text, const FTCharacterStyle* style)
{
    if (text.isEmpty())
        return;
    QString cleaned = FTUtilities::cleanText(text);
    if (!insertionPoint->getCurrentParagraph())
        return;
    // Called before every segment, but it acts only while something is selected: deleteRange ends
    // the selection, so later segments are simply added.
    auto deleteSelection = [this] {
        if (isSelected())
            deleteSelected();
    };
    if (cleaned == QLatin1String("\r")) {
        deleteSelection();
        // The new paragraph is made from the one that was split. Clearing the flag ensures that an
        // ordinary return never starts a page, whatever the paragraph took over.
        if (FTParagraph* p = insertNewParagraph(insertionPoint->getOffset()))
            p->setPageBreak(false);
    } else if (cleaned == QLatin1String("\t")) {
        deleteSelection();
        insertTabCharacter(insertionPoint->getOffset());
    } else {
        for (const QString& segment : segmentString(cleaned)) {
            // Text that cleaning left empty still arrives as one empty segment. Skipping it before
            // the deletion keeps the selection in place when there is nothing to insert.
            if (segment.isEmpty())
                continue;
            deleteSelection();
            if (segment == QLatin1String("\r")) {
                if (FTParagraph* p = insertNewParagraph(insertionPoint->getOffset())) {
                    p->setPageBreak(false);
                    insertStyleAtInsertion(p, 0, style);
                }
            } else if (segment == QLatin1String("\t")) {
                insertTabCharacter(insertionPoint->getOffset());
            } else {
                // Read again for each segment, because a return before it has moved the caret into
                // a new paragraph and a deletion may have moved it too.
                FTParagraph* p = insertionPoint->getCurrentParagraph();
                if (!p)
                    break;
                int offset = insertionPoint->getOffset().offset;
                insertStyleAtInsertion(p, offset, style);
                p->updatePositions(false);
                p->insertString(offset, segment);
                // The hint and the caret advance by FTCodePoints::length, not by segment.size(),
                // which counts UTF-16 units and gives 2 for a character outside the basic plane.
                // Three characters inserted at offset 5 give the hint 5 to 8 and leave the caret
                // at 8.
                p->setComposeLinesHint(offset, offset + FTCodePoints::length(segment));
                insertionPoint->setInsertionPoint(insertionPoint->getOffset() + FTCodePoints::length(segment), true);
                p->updatePositions(false);
            }
        }
    }
    // Done once for the whole text, after the last segment, rather than for each piece.
    markDirtyParagraphsForSpellCheck();
}

// Inserts at the given position, not at the caret, and then puts the caret just after the tab.
// Deleting the selection and marking for spell checking are left to the caller.
void FTDocument::insertTabCharacter(const FTInsertionOffset& position)
{
    FTParagraph* p = getParagraph(position.paragraph);
    if (!p)
        return;
    p->updatePositions(false);
    p->insertTabCharacter(position.offset);
    p->updatePositions(false);
    insertionPoint->setInsertionPoint(position + 1, true);
}

// Puts an empty paragraph in front of all others, in the default paragraph style, or with style id
// 0 if there is none. Unlike the overloads that split a paragraph, it leaves the caret alone.
FTParagraph* FTDocument::insertNewParagraph()
{
    auto p = std::make_shared<FTParagraph>(parentControl, 0,
                                           defaultParagraphStyle ? defaultParagraphStyle->getId() : 0, this);
    noteInsertionAt(0);
    paragraphs.insert(paragraphs.begin(), p);
    // compose() lays out every page when the paragraph count changed and no place was noted, so
    // the place of the change is recorded here.
    noteReshapedFrom(0);
    updateParagraphIndexes(0);
    p->makeDirty();
    return p.get();
}

// Returns null, with nothing changed, when the position names no paragraph.
FTParagraph* FTDocument::insertNewParagraph(const FTInsertionOffset& position)
{
    FTParagraph* p = getParagraph(position.paragraph);
    if (!p)
        return nullptr;
    return insertNewParagraph(p, position.offset);
}

// Splits the paragraph and moves the caret to the start of the second half. breakParagraph does
// the same split without touching the caret.
FTParagraph* FTDocument::insertNewParagraph(FTParagraph* paragraph, int offset)
{
    FTParagraph* created = breakParagraph(*paragraph, offset);
    insertionPoint->setInsertionPoint(created, 0, true, false);
    return created;
}

// Works in two steps: splitParagraph builds the second half outside the list, then placeParagraphs
// puts it in. The returned pointer owns nothing, so it holds only while the document keeps the
// paragraph.
FTParagraph* FTDocument::breakParagraph(FTParagraph& paragraph, int offset)
{
    auto created = splitParagraph(paragraph, offset);
    placeParagraphs(paragraph, {&created, 1});
    return created.get();
}

// Builds the second half as a paragraph that starts without items and then receives what follows
// the offset: splitting five characters at offset 2 hands over characters 3 to 5. The index it is
// given is the one after the split paragraph, but it is not in the list yet.
FTParagraphPtr FTDocument::splitParagraph(FTParagraph& paragraph, int offset)
{
    paragraph.updatePositions(true);
    auto created = std::make_shared<FTParagraph>(parentControl, paragraph.getAbsoluteIndex() + 1, paragraph, this,
                                                 FTParagraph::WithoutItems{});
    // The left-overs are never none: at the end of the paragraph they are
    // an empty run in the look there.
    created->addObjects(paragraph.getLeftOvers(offset + 1));
    return created;
}

// A page break is a flag on the paragraph that begins the new page, not a character.
// composePageProxies reads it and moves to the next page if the current one already has content.
void FTDocument::insertPageBreak(const FTInsertionOffset& position)
{
    if (FTParagraph* p = insertNewParagraph(position))
        p->setPageBreak(true);
    markDirtyParagraphsForSpellCheck();
}

void FTDocument::insertObject(const FTObjectPtr& item)
{
    if (!item || !insertionPoint->getCurrentParagraph())
        return;
    // A picture that the control does not allow is refused before anything changes.
    if (item->kind() == FTObject::Kind::Picture && parentControl && !parentControl->AllowPictures)
        return;
    deleteSelected();
    // Fetched after the deletion, since that moves the caret and can remove the paragraph it stood
    // in.
    FTParagraph* p = insertionPoint->getCurrentParagraph();
    if (!p)
        return;
    int offset = insertionPoint->getOffset().offset;
    p->updatePositions(false);
    p->insertObjects(offset, {item});
    p->updatePositions(false);
    p->setComposeLinesHint(offset);
    // The caret goes behind the whole item, which may be longer than one character: a length of 4
    // inserted at offset 2 leaves it at 6.
    insertionPoint->setInsertionPoint(insertionPoint->getOffset() + item->getLength(), false);
}

// The control gets the first say, and a true result ends the check. Otherwise a picture larger
// than the text area is shrunk in proportion; one that fits is never enlarged.
void FTDocument::checkPicture(FTPicture& picture)
{
    if (parentControl && parentControl->checkPicture(&picture))
        return;
    // Margins are in inches and the box in points, 72 to the inch: a text area of 6.5 by 9 inches
    // is 468 by 648.
    double boxWidth = getMarginWidth() * 72;
    double boxHeight = getMarginHeight() * 72;
    double w = picture.shownWidth(), h = picture.shownHeight();
    // Sizes of zero or less are turned away here, which also keeps the division below from
    // dividing by zero.
    if (w <= 0 || h <= 0 || (w <= boxWidth && h <= boxHeight))
        return;
    // The smaller factor makes both sides fit. In a box of 468 by 648, a picture of 936 by 324
    // gives 0.5 and 2, so it is scaled by 0.5 to 468 by 162.
    picture.scalePicture(std::min(boxWidth / w, boxHeight / h));
}

void FTDocument::insertPicture(const std::shared_ptr<FTPicture>& picture)
{
    if (!picture)
        return;
    // A refused picture changes nothing: no deletion, no caret move.
    if (parentControl && !parentControl->AllowPictures)
        return;
    // Resizes the caller's picture object itself, before it goes into the paragraph, so that its
    // lines are composed with the final size.
    checkPicture(*picture);
    if (!insertionPoint->getCurrentParagraph())
        return;
    deleteSelected();
    FTParagraph* p = insertionPoint->getCurrentParagraph();
    if (!p)
        return;
    int offset = insertionPoint->getOffset().offset;
    p->updatePositions(false);
    p->insertPicture(offset, picture);
    p->setComposeLinesHint(offset);
    // A picture counts as a single character, whatever its size, so the caret moves by one.
    insertionPoint->setInsertionPoint(insertionPoint->getOffset() + 1, true);
    markDirtyParagraphsForSpellCheck();
}

void FTDocument::insertPicture(const QImage& picture)
{
    if (picture.isNull())
        return;
    insertPicture(std::make_shared<FTPicture>(parentControl, picture, true, false));
}

// Inserts a copy, and the paragraph passed in stays as it is. The returned pointer is to the copy,
// which the document owns.
FTParagraph* FTDocument::insertParagraph(FTParagraph& paragraph, int index)
{
    auto copy = paragraph.clone();
    // The source may belong to another control or document, so the copy is tied to this one before
    // it joins the list.
    copy->changeParent(parentControl);
    copy->doc = this;
    // An index out of range goes to the nearest end: with three paragraphs, 7 becomes 3 and
    // appends, and -1 becomes 0.
    index = std::clamp(index, 0, int(paragraphs.size()));
    noteInsertionAt(index);
    paragraphs.insert(paragraphs.begin() + index, copy);
    noteReshapedFrom(index);
    return copy.get();
}

// Leaves one page and one new paragraph rather than an empty list, so the caret has somewhere to
// stand. The selection, the dirty indexes and the resize picture refer to the old paragraphs and
// are dropped before those go.
void FTDocument::deleteAll()
{
    deselectAll();
    dirtyIndexes.clear();
    clearResizePicture();
    clearParagraphs();
    clearPages();
    addNewPage(0, false);
    addNewParagraph(nullptr);
    compose();
    resetInsertionCaret();
}

// Needs a picture in resize mode, as the pointer is used unchecked; callers test isInResizeMode()
// first. The position has to be read before the mode is left, because that clears the pointer.
int FTDocument::leaveResizeMode()
{
    // The picture is about to go: nothing may keep pointing at it.
    int position = resizePicture->getStartPosition();
    setResizePicture();
    return position;
}

// Returns true only when two paragraphs were joined, and then `joined` holds a copy of the one
// that was merged away. False covers both a single deleted character and nothing to delete.
bool FTDocument::deleteCharacter(bool forward, FTParagraphPtr& joined)
{
    joined.reset();
    FTParagraph* p = insertionPoint->getCurrentParagraph();
    if (!p)
        return false;
    int o = insertionPoint->getOffset().offset;
    int n = p->getLength();
    p->updatePositions(false);
    if (forward) {
        // Past the last character, deleting forward pulls the next paragraph up into this one. In
        // resize mode the picture is the target instead, wherever the caret is.
        if (o >= n && !isInResizeMode()) {
            FTParagraph* next = getNextParagraph(p->getAbsoluteIndex());
            if (!next)
                return false;
            // The copy is taken before the merge and the removal. Its index of -1 marks it as
            // standing in no list.
            joined = std::make_shared<FTParagraph>(parentControl, -1, *next, this);
            p->addParagraph(*next);
            // The list may hold the last reference to the paragraph, so `next` must not be used
            // after this call.
            deleteParagraph(next->getId());
            return true;
        }
        if (isInResizeMode()) {
            deleteCharacterAt(*p, leaveResizeMode());
            // The picture's character is gone, so the caret's offset falls by one.
            insertionPoint->setInsertionPoint(insertionPoint->getOffset() - 1, true);
        } else {
            // The caret at offset o stands between characters o and o + 1: forward deletion takes
            // o + 1, backward deletion takes o.
            deleteCharacterAt(*p, o + 1);
        }
        return false;
    }
    if (o == 0 && !isInResizeMode()) {
        FTParagraph* previous = getPreviousParagraph(p->getAbsoluteIndex());
        if (!previous)
            return false;
        // Measured before the merge, because it is where the seam will be: joining "de" onto "abc"
        // puts the caret at offset 3.
        int length = previous->getLength();
        joined = std::make_shared<FTParagraph>(parentControl, -1, *p, this);
        previous->addParagraph(*p);
        deleteParagraph(p->getId());
        insertionPoint->setInsertionPoint(previous, length, true, false);
        return true;
    }
    deleteCharacterAt(*p, isInResizeMode() ? leaveResizeMode() : o);
    // In resize mode this point can be reached with the caret at offset 0, hence the lower limit.
    insertionPoint->setInsertionPoint(p, std::max(o - 1, 0), true, false);
    return false;
}

// The hint is clamped to the length after the deletion: removing character 9 of 9 gives 8, and
// removing character 1 gives 0.
void FTDocument::deleteCharacterAt(FTParagraph& p, int position)
{
    p.deleteCharacter(position);
    // Only the one character changed: composing starts near it and stops
    // once the lines after it fall back into step.
    const int at = std::clamp(position - 1, 0, p.getLength());
    p.setComposeLinesHint(at, at);
}

// Looks the paragraph up by id, so it does not depend on stored indexes being current, and
// renumbers those that follow. An unknown id changes nothing.
void FTDocument::deleteParagraph(int id)
{
    for (int i = 0; i < int(paragraphs.size()); ++i) {
        if (paragraphs[size_t(i)]->getId() == id) {
            removeParagraph(i);
            updateParagraphIndexes(i);
            return;
        }
    }
}

// Removes the content between two positions and joins what is left into the first paragraph. It
// neither moves the caret nor composes; deleteRange adds both.
void FTDocument::deleteSegment(FTInsertionOffset start, FTInsertionOffset end)
{
    order(start, end);
    // Shared pointers keep both end paragraphs alive while the list around them shrinks.
    FTParagraphPtr p = getParagraphPtr(start.paragraph);
    FTParagraphPtr q = getParagraphPtr(end.paragraph);
    if (!p || !q)
        return;
    if (p->getId() == q->getId()) {
        p->deleteSegment(start.offset + 1, end.offset);
    } else {
        // Goes backwards from the paragraph before the last, so a removal never shifts an index
        // still to be visited: between paragraphs 1 and 4 it removes 3 and then 2.
        for (int i = q->getAbsoluteIndex() - 1; i >= 0 && paragraphs[size_t(i)]->getId() != p->getId(); --i)
            removeParagraph(i);
        updateParagraphIndexes(0);
        // The first paragraph keeps its head and the last one its tail. A start at the very end
        // gives a range that begins after it ends, so no character lies in it.
        p->deleteSegment(start.offset + 1, p->getLength());
        q->deleteSegment(1, end.offset);
        q->updatePositions(false);
        // If nothing is left of the last paragraph, there is nothing to append and it is only
        // removed.
        if (q->getLength() > 0)
            p->addParagraph(*q);
        deleteParagraph(q->getId());
    }
    p->makeDirty();
    p->optimizeParagraph();
    // Removals moved the indexes of the paragraphs behind them, so the dirty ones are gathered
    // again from the paragraphs' own marks.
    scanForDirtyParagraphs();
}

// Does nothing without a selection, which lets the insertion methods call it unconditionally.
void FTDocument::deleteSelected()
{
    if (!isSelected())
        return;
    FTInsertionOffset start, end;
    getSelectionRange(start, end);
    deleteRange(start, end);
}

void FTDocument::deleteRange(FTInsertionOffset start, FTInsertionOffset end)
{
    order(start, end);
    // The caret's place is settled before the deletion changes lengths and paragraphs. An offset
    // beyond the paragraph's length is moved back by one.
    FTInsertionOffset target = start.clone();
    if (FTParagraph* p = getParagraph(start.paragraph))
        if (target.offset > p->getLength())
            target.offset = std::max(target.offset - 1, 0);
    deleteSegment(start, end);
    // The selection and the resize picture may refer to content just removed, so both are dropped
    // first. Composing comes last because it looks up the caret's place in the new layout.
    deselectAll();
    setResizePicture();
    insertionPoint->setInsertionPoint(target, false);
    compose();
}

void FTDocument::combineParagraphs(int index)
{
    // The paragraph needs a successor: with three paragraphs only the indexes 0 and 1 are
    // accepted, and with fewer than two none is.
    if (index < 0 || index > int(paragraphs.size()) - 2)
        return;
    paragraphs[size_t(index)]->addParagraph(*paragraphs[size_t(index) + 1]);
    removeParagraph(index + 1);
    updateParagraphIndexes(index + 1);
}

// Collects the content between two positions and leaves the document as it is. Unset or equal
// positions, or a paragraph that does not exist, give an empty segment.
FTSegment FTDocument::getSegment(FTInsertionOffset start, FTInsertionOffset end)
{
    FTSegment segment;
    order(start, end);
    if (!start.isSet() || !end.isSet() || start.compare(end) >= 0)
        return segment;
    FTParagraph* p = getParagraph(start.paragraph);
    FTParagraph* q = getParagraph(end.paragraph);
    if (!p || !q)
        return segment;
    if (p->getId() == q->getId()) {
        segment.addParagraph(*p, start.offset + 1, end.offset);
        return segment;
    }
    segment.addParagraph(*p, start.offset + 1, p->getLength());
    // Paragraphs strictly between the ends go in whole and in document order; the id comparison
    // stops before the last one, which is added up to its offset below.
    for (int i = p->getAbsoluteIndex() + 1; i < getParagraphCount(); ++i) {
        FTParagraph* middle = getParagraph(i);
        if (middle->getId() == q->getId())
            break;
        segment.addParagraph(*middle);
    }
    segment.addParagraph(*q, 1, end.offset);
    return segment;
}

// Runs `whole` on paragraphs the range covers completely and `range` on those it covers in part.
// For paragraphs of 5, 4 and 6 characters, from offset 2 in the first to offset 6 in the third, it
// calls range(first, 3, 5), whole(second) and whole(third). It does not compose.
template <typename Whole, typename Range>
void FTDocument::forRange(FTInsertionOffset start, FTInsertionOffset end, Whole whole, Range range)
{
    order(start, end);
    FTParagraph* p = getParagraph(start.paragraph);
    FTParagraph* q = getParagraph(end.paragraph);
    if (!p || !q)
        return;
    // Within one paragraph `range` is used even if all of it is covered.
    if (p->getId() == q->getId()) {
        range(*p, start.offset + 1, end.offset);
    } else {
        // The middle paragraphs are handled first, from back to front, so an action must not
        // depend on being called in document order.
        for (int i = q->getAbsoluteIndex() - 1; i >= 0 && paragraphs[size_t(i)]->getId() != p->getId(); --i)
            whole(*paragraphs[size_t(i)]);
        if (start.offset == 0)
            whole(*p);
        else
            range(*p, start.offset + 1, p->getLength());
        if (end.offset < q->getLength())
            range(*q, 0, end.offset);
        else
            whole(*q);
    }
    // Reached only when both end paragraphs exist.
    reselect();
}

// The lambdas capture by reference, here and in the commands below. That holds because forRange
// calls them before it returns and keeps neither.
void FTDocument::updateWithStyle(const FTInsertionOffset& start, const FTInsertionOffset& end,
                                 const FTCharacterStyle* style)
{
    forRange(start, end, [&](FTParagraph& p) { p.updateWithStyle(style); },
             [&](FTParagraph& p, int s, int e) { p.updateWithStyle(s, e, style); });
}

// Uses the paragraph calls that take no colour; the overload below passes one.
void FTDocument::changeBackgroundColor(const FTInsertionOffset& start, const FTInsertionOffset& end)
{
    forRange(start, end, [](FTParagraph& p) { p.changeBackgroundColor(); },
             [](FTParagraph& p, int s, int e) { p.changeBackgroundColor(s, e); });
}

void FTDocument::changeBackgroundColor(const FTInsertionOffset& start, const FTInsertionOffset& end, const Color& c)
{
    forRange(start, end, [&](FTParagraph& p) { p.changeBackgroundColor(c); },
             [&](FTParagraph& p, int s, int e) { p.changeBackgroundColor(s, e, c); });
}

void FTDocument::changeMark(const FTInsertionOffset& start, const FTInsertionOffset& end)
{
    forRange(start, end, [](FTParagraph& p) { p.changeMark(); }, [](FTParagraph& p, int s, int e) { p.changeMark(s, e); });
}

void FTDocument::changeMark(const FTInsertionOffset& start, const FTInsertionOffset& end, const Color& c)
{
    forRange(start, end, [&](FTParagraph& p) { p.changeMark(c); },
             [&](FTParagraph& p, int s, int e) { p.changeMark(s, e, c); });
}

void FTDocument::changeTextColor(const FTInsertionOffset& start, const FTInsertionOffset& end, const Color& c)
{
    forRange(start, end, [&](FTParagraph& p) { p.changeColor(c); },
             [&](FTParagraph& p, int s, int e) { p.changeColor(s, e, c); });
}

void FTDocument::changeFont(const QString& name, const FTInsertionOffset& start, const FTInsertionOffset& end)
{
    forRange(start, end, [&](FTParagraph& p) { p.changeFont(name); },
             [&](FTParagraph& p, int s, int e) { p.changeFont(s, e, name); });
}

void FTDocument::changeSize(int size, const FTInsertionOffset& start, const FTInsertionOffset& end)
{
    forRange(start, end, [&](FTParagraph& p) { p.changeSize(size); },
             [&](FTParagraph& p, int s, int e) { p.changeSize(s, e, size); });
}

void FTDocument::makeFontBigger(const FTInsertionOffset& start, const FTInsertionOffset& end)
{
    forRange(start, end, [](FTParagraph& p) { p.makeFontBigger(); },
             [](FTParagraph& p, int s, int e) { p.makeFontBigger(s, e); });
}

void FTDocument::makeFontSmaller(const FTInsertionOffset& start, const FTInsertionOffset& end)
{
    forRange(start, end, [](FTParagraph& p) { p.makeFontSmaller(); },
             [](FTParagraph& p, int s, int e) { p.makeFontSmaller(s, e); });
}

void FTDocument::changeCharacterStyle(const FTInsertionOffset& start, const FTInsertionOffset& end, int styleId)
{
    forRange(start, end, [&](FTParagraph& p) { p.changeCharacterStyle(styleId); },
             [&](FTParagraph& p, int s, int e) { p.changeCharacterStyle(s, e, styleId); });
}

void FTDocument::changeStyle(const FTInsertionOffset& start, const FTInsertionOffset& end, int which, bool on)
{
    forRange(start, end, [&](FTParagraph& p) { p.changeStyle(which, on); },
             [&](FTParagraph& p, int s, int e) { p.changeStyle(s, e, which, on); });
}

void FTDocument::ChangeHyperLink(const FTInsertionOffset& start, const FTInsertionOffset& end, const QString& url,
                                 bool newWindow)
{
    forRange(start, end, [&](FTParagraph& p) { p.ChangeHyperLink(url, newWindow); },
             [&](FTParagraph& p, int s, int e) { p.ChangeHyperLink(s, e, url, newWindow); });
}

void FTDocument::removeHyperLink(const FTInsertionOffset& start, const FTInsertionOffset& end)
{
    forRange(start, end, [](FTParagraph& p) { p.removeHyperlinks(); },
             [](FTParagraph& p, int s, int e) { p.removeHyperlinks(s, e); });
}

void FTDocument::ChangeHyperLinkColor(const FTInsertionOffset& start, const FTInsertionOffset& end, const Color& n,
                                      const Color& r, const Color& v, const Color& d, bool un, bool ur, bool uv,
                                      bool ud)
{
    forRange(start, end, [&](FTParagraph& p) { p.ChangeHyperLinkColor(n, r, v, d, un, ur, uv, ud); },
             [&](FTParagraph& p, int s, int e) { p.ChangeHyperLinkColor(s, e, n, r, v, d, un, ur, uv, ud); });
}

void FTDocument::changeOpacity(double opacity, const FTInsertionOffset& start, const FTInsertionOffset& end)
{
    forRange(start, end, [&](FTParagraph& p) { p.ChangeOpacity(opacity); },
             [&](FTParagraph& p, int s, int e) { p.ChangeOpacity(s, e, opacity); });
}

void FTDocument::ChangeShadow(bool on, const Color& color, double offset, double blur, double opacity, double angle,
                              const FTInsertionOffset& start, const FTInsertionOffset& end)
{
    forRange(start, end, [&](FTParagraph& p) { p.ChangeShadow(on, color, offset, blur, opacity, angle); },
             [&](FTParagraph& p, int s, int e) { p.ChangeShadow(s, e, on, color, offset, blur, opacity, angle); });
}

void FTDocument::changeToLowerCase(const FTInsertionOffset& start, const FTInsertionOffset& end)
{
    forRange(start, end, [](FTParagraph& p) { p.changeToLowerCase(); },
             [](FTParagraph& p, int s, int e) { p.changeToLowerCase(s, e); });
}

void FTDocument::changeToUpperCase(const FTInsertionOffset& start, const FTInsertionOffset& end)
{
    forRange(start, end, [](FTParagraph& p) { p.changeToUpperCase(); },
             [](FTParagraph& p, int s, int e) { p.changeToUpperCase(s, e); });
}

void FTDocument::changeToTitleCase(const FTInsertionOffset& start, const FTInsertionOffset& end)
{
    forRange(start, end, [](FTParagraph& p) { p.changeToTitleCase(); },
             [](FTParagraph& p, int s, int e) { p.changeToTitleCase(s, e); });
}

// Works on whole paragraphs, so the offsets play no part, and minimum and maximum stand in for
// ordering the positions. Paragraphs 4 and 2 in a document of four give 2 to 3; an empty document
// gives a last index of -1 and the loop does not run.
void FTDocument::changeParagraphBackgroundColor(const FTInsertionOffset& start, const FTInsertionOffset& end)
{
    int first = std::max(std::min(start.paragraph, end.paragraph), 0);
    int last = std::min(std::max(start.paragraph, end.paragraph), getParagraphCount() - 1);
    for (int i = first; i <= last; ++i)
        paragraphs[size_t(i)]->setBackgroundColor();
    reselect();
}

void FTDocument::changeParagraphBackgroundColor(const FTInsertionOffset& start, const FTInsertionOffset& end,
                                                const Color& color)
{
    int first = std::max(std::min(start.paragraph, end.paragraph), 0);
    int last = std::min(std::max(start.paragraph, end.paragraph), getParagraphCount() - 1);
    for (int i = first; i <= last; ++i)
        paragraphs[size_t(i)]->setBackgroundColor(color);
    reselect();
}

// Takes the paragraphs from the selection rather than from positions passed in, and leaves
// composing to the caller.
void FTDocument::setLineSpacing(double multiple)
{
    for (FTParagraph* p : getSelectedParagraphs())
        p->setLineSpacing(multiple);
}

void FTDocument::setParagraphAlignment(int alignment)
{
    for (FTParagraph* p : getSelectedParagraphs())
        p->setAlignment(alignment);
}
