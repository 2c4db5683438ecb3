// Growing and shrinking the selection by composed lines (Shift with the up
// or down arrow). The anchor names the end that moves; it lands at the
// caret's remembered column on the target line, crosses into the
// neighbouring paragraph, stops at the document's first and last lines,
// swaps roles with the fixed end when it passes it and ends the selection
// when the two meet. The remembered column itself never changes here.
#include "formattedtext/model/FTDocument.h"

#include "formattedtext/model/FTHost.h"
#include "formattedtext/model/FTNumeric.h"

#include <climits>
#include <utility>

// The values a line move starts from.
struct FTDocument::LineSelectionState
{
    double scale = 1.0;
    // Working copy of the column: a move may replace it with 0 or INT_MAX to aim at a line's edge,
    // while rememberedX keeps the caret's own value.
    int x = 0;
    double rememberedX = 0;
    // Offsets of the start and the end within their paragraphs; the next line holds the paragraph
    // and line index of each.
    int so = 0, eo = 0;
    int sp = 0, sl = 0, ep = 0, el = 0;
    // Whether the first position of the start's line and the last position of the end's line are
    // selected. They stay false when the paragraph or line isn't found.
    bool firstSel = false;
    bool lastSel = false;
};

FTDocument::LineSelectionState FTDocument::lineSelectionState(const FTInsertionOffset& start,
                                                              const FTInsertionOffset& end)
{
    LineSelectionState s;
    s.scale = parentControl ? parentControl->getDisplayScale() : 1.0;
    s.rememberedX = insertionPoint->getCaretOffset(false);
    s.x = FTNumeric::toInt32(s.rememberedX);
    s.so = start.offset;
    s.eo = end.offset;
    findSelectionLines(s.sp, s.sl, s.ep, s.el);
    if (FTParagraph* p = getParagraph(s.sp))
        if (FTLine* line = p->getLine(s.sl))
            s.firstSel = line->isFirstPositionSelected();
    if (FTParagraph* p = getParagraph(s.ep))
        if (FTLine* line = p->getLine(s.el))
            s.lastSel = line->isLastPositionSelected();
    return s;
}

void FTDocument::addToSelectionByLine(int lines)
{
    // A zero count leaves the selection and the anchor untouched.
    if (lines == 0)
        return;
    FTInsertionOffset start, end;
    getSelectionRange(start, end);
    // The helpers rewrite start and end in place and return whether a selection remains; an anchor
    // on neither side leaves this false.
    bool keep = false;
    if (isSelected()) {
        if (anchor == AnchorLeft)
            keep = addToSelectionByLineAnchorLeft(lines, start, end);
        else if (anchor == AnchorRight)
            keep = addToSelectionByLineAnchorRight(lines, start, end);
        // Without a moving end nothing is selected by lines: the selection ends.
    } else {
        keep = addToSelectionByLineAnchorNone(lines, start, end);
    }
    updateSelectionAndAnchor(keep, start, end);
}

bool FTDocument::addToSelectionByLineRangeCheck(int& paragraph, int& line)
{
    FTParagraph* p = getParagraph(paragraph);
    if (!p)
        return false;
    if (line > p->getLineCount() - 1) {
        if (paragraph < getParagraphCount() - 1) {
            ++paragraph;
            line = 0;
            return true;
        }
        // Below the last paragraph the index is left one past the last line, so callers can tell
        // this stop from a landing on the last line.
        paragraph = getParagraphCount() - 1;
        line = getParagraph(paragraph)->getLineCount();
        return false;
    }
    if (line < 0) {
        if (paragraph < 1) {
            paragraph = 0;
            // The matching mark for a stop above the first line; the upward move of the start
            // tests for it.
            line = -1;
            return false;
        }
        --paragraph;
        line = getParagraph(paragraph)->getLineCount() - 1;
        return true;
    }
    return false;
}

void FTDocument::setEnds(const LineSelectionState& s, FTInsertionOffset& start, FTInsertionOffset& end)
{
    start = FTInsertionOffset(this);
    start.set(s.sp, s.so);
    end = FTInsertionOffset(this);
    end.set(s.ep, s.eo);
}

bool FTDocument::addToSelectionCheck(int sp, int so, int ep, int eo, double x)
{
    // Different ends are a real selection. Equal ends drop it, put the caret at the meeting point
    // and clear the anchor, so the next move starts afresh.
    if (sp != ep || so != eo)
        return true;
    deselectAll();
    setInsertionPoint(sp, so, false);
    // This takes the untruncated column, not the working copy, which may have been set to 0 or
    // INT_MAX on the way.
    insertionPoint->setBias(x == 0);
    anchor = AnchorNone;
    return false;
}

int FTDocument::afterMonolithicItem(FTParagraph& paragraph, int line, int offset)
{
    // An end placed right in front of a picture (or another item that
    // cannot be cut) takes that item too.
    FTLine* l = paragraph.getLine(line);
    FTObject* item = l ? l->getItemFromOffset(offset + 1) : nullptr;
    return item && item->isMonolithic() ? offset + 1 : offset;
}

int FTDocument::paragraphLength(int index) const
{
    FTParagraph* p = getParagraph(index);
    return p ? p->getLength() : 0;
}

bool FTDocument::addToSelectionByLineAnchorLeft(int lines, FTInsertionOffset& start, FTInsertionOffset& end)
{
    anchor = AnchorLeft;
    LineSelectionState s = lineSelectionState(start, end);
    // The reported end line belongs to an earlier paragraph than the end itself. Length + 1 keeps
    // the end beyond that paragraph's text: 11 for a length of 10.
    if (s.ep < end.paragraph) // the end lies at the beginning of a paragraph
        s.eo = paragraphLength(s.ep) + 1;
    s.sl += lines;
    const bool moved = addToSelectionByLineRangeCheck(s.sp, s.sl);
    FTParagraph* sp = getParagraph(s.sp);
    if (lines < 0) {
        // With the line's first position selected, the start goes to the beginning of the target
        // line, not to the remembered column.
        if (s.x > 0 && s.firstSel)
            s.x = 0;
        if (s.sl == -1) {
            s.so = 0;
        } else {
            FTLine* line = sp->getLine(s.sl);
            // A start at or past the paragraph's length, with a column at or beyond the target
            // line's width, goes one line further up. The range check must run again, as this step
            // can leave the paragraph too.
            if (s.so >= sp->getLength() && line && lineColumn(*sp, s.sl, s.x, s.scale) >= line->getWidth(s.scale)
                && sp->getLineCount() >= 2) {
                --s.sl;
                addToSelectionByLineRangeCheck(s.sp, s.sl);
                sp = getParagraph(s.sp);
            }
            s.so = findLineOffset(*sp, s.x, s.sl, s.scale);
        }
    } else if (start.isBeginning() && s.x > 0) {
        s.so = findLineOffset(*sp, s.x, 0, s.scale);
    } else {
        if (s.firstSel)
            s.x = 0;
        s.so = findLineOffset(*sp, s.x, s.sl, s.scale);
        // The start crossed into a paragraph below the end, so the end is pulled onto it and the
        // closing check finds them equal.
        if (moved && s.ep < s.sp) {
            s.ep = s.sp;
            s.eo = s.so;
        }
        if (s.sp == s.ep) {
            if (s.so >= sp->getLength()) {
                // A start that reaches the paragraph's end takes the end with it, which ends the
                // selection.
                s.eo = s.so;
            } else if (s.el < s.sl || (s.sl == s.el && s.eo < s.so)) {
                std::swap(s.so, s.eo);
                anchor = AnchorRight;
            } else if (s.firstSel && s.lastSel && s.sl == s.el) {
                s.so = findLineOffset(*sp, 0, s.sl, s.scale);
            }
        }
    }
    setEnds(s, start, end);
    return addToSelectionCheck(s.sp, s.so, s.ep, s.eo, s.rememberedX);
}

bool FTDocument::addToSelectionByLineAnchorRight(int lines, FTInsertionOffset& start, FTInsertionOffset& end)
{
    anchor = AnchorRight;
    LineSelectionState s = lineSelectionState(start, end);
    s.el += lines;
    addToSelectionByLineRangeCheck(s.ep, s.el);
    FTParagraph* p = getParagraph(s.ep);
    if (lines < 0) {
        // If the column falls short of the last line's width, the end first moves back along that
        // line instead of going up.
        if (s.x >= 1 && end.isEnd()) {
            const int last = p->getLineCount() - 1;
            if (FTLine* line = p->getLine(last))
                if (lineColumn(*p, last, s.x, s.scale) < line->getWidth(s.scale))
                    s.el = last;
            s.eo = findLineOffset(*p, s.x, s.el, s.scale);
        } else {
            // INT_MAX lies beyond any line's width, so the end lands at the right edge of the
            // target line and not at its beginning.
            if (s.x == 0 && s.lastSel)
                s.x = INT_MAX;
            s.eo = findLineOffset(*p, s.x, s.el, s.scale);
            if (s.ep < s.sp) {
                // Only the paragraph break separates the ends, which counts as meeting: a start at
                // offset 0 of paragraph 4 and an end at 12 in a 12-long paragraph 3 both become 12
                // in paragraph 3.
                if (s.eo >= p->getLength() && s.so == 0) {
                    s.sp = s.ep; // the ends meet
                    s.so = s.eo;
                } else {
                    // Handed back in reverse order: the range is stored in
                    // order, the caret goes to its new upper end and the
                    // anchor stays, so the lower end moves next.
                    s.eo = afterMonolithicItem(*p, s.el, s.eo);
                }
            } else if (s.sp == s.ep && (s.el < s.sl || (s.sl == s.el && s.eo < s.so))) {
                // Swapping the offsets is enough, because both ends are in one paragraph and the
                // line indexes aren't read again.
                std::swap(s.so, s.eo);
                anchor = AnchorLeft;
            }
        }
    } else {
        bool atEnd = false;
        if (s.x == 0) {
            if (s.el < p->getLineCount() - 1) {
                ++s.el;
                addToSelectionByLineRangeCheck(s.ep, s.el);
            } else {
                atEnd = true;
            }
        }
        p = getParagraph(s.ep);
        // True only after the range check stopped at the bottom of the document, so the end goes
        // to the end of the text.
        if (s.el > p->getLineCount() - 1) {
            s.eo = p->getLength();
        } else {
            s.eo = atEnd ? p->getLength() + 1 : findLineOffset(*p, s.x, s.el, s.scale);
            s.eo = afterMonolithicItem(*p, s.el, s.eo);
            if (s.so == paragraphLength(s.sp)) {
                ++s.sp;
                s.so = 0;
            }
        }
    }
    setEnds(s, start, end);
    return addToSelectionCheck(s.sp, s.so, s.ep, s.eo, s.rememberedX);
}

bool FTDocument::addToSelectionByLineAnchorNone(int lines, FTInsertionOffset& start, FTInsertionOffset& end)
{
    const FTInsertionOffset c = getInsertionOffset();
    // Both ends start at the caret; the direction decides which one moves away and becomes the
    // anchor.
    LineSelectionState s = lineSelectionState(c, c);
    if (lines > 0) {
        s.el += lines;
        addToSelectionByLineRangeCheck(s.ep, s.el);
        FTParagraph* p = getParagraph(s.ep);
        s.eo = findLineOffset(*p, s.x, s.el, s.scale);
        // After a stop at the bottom s.el is one past the last line, where there is no item to
        // look for.
        if (s.el < p->getLineCount())
            s.eo = afterMonolithicItem(*p, s.el, s.eo);
        anchor = AnchorRight;
    } else {
        FTParagraph* p = getParagraph(s.sp);
        bool atLineStart = false;
        if (findLineOffset(*p, s.x, s.sl, s.scale) < c.offset) {
            s.sl -= lines;
        } else if (s.sl == 0 && c.isBetweenLines(&atLineStart) && !atLineStart) {
            s.x = 0; // at the end of the first line: from its start
            s.sl -= lines;
        }
        s.sl += lines;
        addToSelectionByLineRangeCheck(s.sp, s.sl);
        s.so = findLineOffset(*getParagraph(s.sp), s.x, s.sl, s.scale);
        anchor = AnchorLeft;
    }
    // Nothing was gained, so start and end are handed back as they came and no anchor is kept.
    if (s.sp == s.ep && s.so == s.eo) {
        anchor = AnchorNone;
        return false;
    }
    setEnds(s, start, end);
    return true;
}
