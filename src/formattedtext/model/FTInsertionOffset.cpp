/*
 * Clamps, moves and compares text positions by asking the document for its paragraphs' lengths.
 * Both set() forms end in checkOffset(), while the public fields can be written without that
 * check. Moving by n counts a paragraph end as one character; the distance between positions in
 * different paragraphs adds up text lengths and leaves the ends out. The bias settles what the
 * offset alone can't, such as whether an empty paragraph's only place is its start or its end.
 */
#include "formattedtext/model/FTInsertionOffset.h"

#include "formattedtext/model/FTDocument.h"
#include "formattedtext/model/FTParagraph.h"

#include <algorithm>
#include <cstdlib>

FTInsertionOffset::FTInsertionOffset(FTDocument* document) : paragraph(0), offset(0), bias(true), doc(document) {}

FTInsertionOffset::FTInsertionOffset(FTDocument* document, int p, int o, bool b)
    : paragraph(std::max(p, 0)), offset(std::max(o, 0)), bias(b), doc(document)
{
}

void FTInsertionOffset::clear()
{
    paragraph = -1;
    offset = -1;
    bias = false;
}

FTInsertionOffset FTInsertionOffset::clone() const
{
    return FTInsertionOffset(doc, paragraph, offset, bias);
}

void FTInsertionOffset::copy(const FTInsertionOffset& other)
{
    paragraph = other.paragraph;
    offset = other.offset;
    bias = other.bias;
}

void FTInsertionOffset::set(const FTInsertionOffset& other)
{
    copy(other);
    checkOffset();
}

void FTInsertionOffset::set(int p, int o)
{
    paragraph = p;
    offset = std::max(o, 0);
    // True only for an offset of 0 or less; a caller that needs another side writes bias
    // afterwards, as FTInsertionPoint does.
    bias = o <= 0;
    checkOffset();
}

int FTInsertionOffset::paragraphLength(int index) const
{
    FTParagraph* p = doc ? doc->getParagraph(index) : nullptr;
    return p ? p->getLength() : 0;
}

void FTInsertionOffset::checkOffset()
{
    if (!doc || paragraph < 0)
        return;
    int last = doc->getParagraphCount() - 1;
    if (last < 0)
        return;
    if (paragraph > last) {
        paragraph = last;
        offset = paragraphLength(last);
        bias = false;
        return;
    }
    int length = paragraphLength(paragraph);
    if (length == 0) {
        offset = 0;
        bias = true;
    } else if (offset > length + 1) {
        // One past the length is let through, the place a paragraph end takes up when counting:
        // with 5 characters an offset of 9 becomes 6, and 6 stays.
        offset = length + 1;
        bias = false;
    }
}

FTParagraph* FTInsertionOffset::getParagraph() const
{
    return doc ? doc->getParagraph(paragraph) : nullptr;
}

bool FTInsertionOffset::isBeginning() const
{
    return paragraph == 0 && offset == 0;
}

bool FTInsertionOffset::isBeginningOfParagraph() const
{
    // Offset 0 is both start and end of an empty paragraph; the bias tells which is meant, and
    // isEndOfParagraph answers the opposite.
    FTParagraph* p = getParagraph();
    if (p && p->getLength() == 0)
        return bias;
    return offset == 0;
}

bool FTInsertionOffset::isEndOfParagraph() const
{
    FTParagraph* p = getParagraph();
    if (!p)
        return false;
    if (p->getLength() == 0)
        return !bias;
    return offset >= p->getLength();
}

bool FTInsertionOffset::isEnd() const
{
    if (!doc || paragraph + 1 != doc->getParagraphCount())
        return false;
    return offset >= paragraphLength(paragraph);
}

bool FTInsertionOffset::isBetweenLines(bool* atLineStart) const
{
    if (atLineStart)
        *atLineStart = false;
    FTParagraph* p = getParagraph();
    if (!p)
        return false;
    int line = 0, inLine = 0;
    p->findLine(0, offset, bias, line, inLine);
    if (inLine == 0) {
        if (atLineStart)
            *atLineStart = true;
        return true;
    }
    auto l = p->getLine(line);
    return l && inLine == l->getLength();
}

QString FTInsertionOffset::dump() const
{
    return QStringLiteral("(%1, %2, %3)").arg(paragraph).arg(offset).arg(bias ? QStringLiteral("True") : QStringLiteral("False"));
}

void FTInsertionOffset::moveToBeginning()
{
    paragraph = 0;
    offset = 0;
    bias = true;
}

void FTInsertionOffset::moveToBeginningOfParagraph()
{
    offset = 0;
    bias = true;
}

void FTInsertionOffset::moveToEnd()
{
    if (!doc || doc->getParagraphCount() == 0)
        return;
    paragraph = doc->getParagraphCount() - 1;
    offset = paragraphLength(paragraph);
    bias = false;
}

void FTInsertionOffset::moveToEndOfParagraph()
{
    offset = paragraphLength(paragraph);
    bias = false;
}

void FTInsertionOffset::moveToNextParagraph()
{
    if (doc && paragraph + 1 < doc->getParagraphCount()) {
        ++paragraph;
        offset = 0;
        bias = true;
    }
}

void FTInsertionOffset::moveToPreviousParagraph()
{
    if (paragraph - 1 >= 0) {
        --paragraph;
        offset = paragraphLength(paragraph);
        bias = false;
    }
}

FTInsertionOffset FTInsertionOffset::addToInsertionOffset(int n) const
{
    // Begins as the document's first position, which is also the answer when going back runs out
    // of paragraphs.
    FTInsertionOffset result(doc);
    if (!doc || !doc->getParagraph(paragraph))
        return result;
    int a = offset + n;
    int count = doc->getParagraphCount();
    if (n >= 0) {
        int length = paragraphLength(paragraph);
        if (a <= length) {
            result.set(paragraph, a);
        } else {
            // Stepping over the paragraph end uses up one. With paragraphs of 5 and 3 characters,
            // 3 further from (0, 4) gives a = 7 and r = 7 - 5 - 1 = 1, so the result is (1, 1).
            int r = a - length - 1;
            bool placed = false;
            for (int q = paragraph + 1; q < count; ++q) {
                int lq = paragraphLength(q);
                if (r <= lq) {
                    result.set(q, r);
                    placed = true;
                    break;
                }
                r -= lq + 1;
            }
            if (!placed)
                result.set(count - 1, paragraphLength(count - 1));
        }
    } else if (a >= 0) {
        result.set(paragraph, a);
    } else {
        // Counts back from the end of the paragraph before: 3 back from (1, 1) gives a = -2 and r
        // = 1, and with 5 characters there the offset is 5 - 1 = 4.
        int r = -a - 1;
        for (int q = paragraph - 1; q >= 0; --q) {
            int lq = paragraphLength(q);
            if (r <= lq) {
                result.set(q, lq - r);
                break;
            }
            r -= lq + 1;
        }
    }
    if (result.offset == 0)
        result.bias = true;
    return result;
}

int FTInsertionOffset::findDistance(const FTInsertionOffset& other) const
{
    if (paragraph == other.paragraph)
        return offset - other.offset;
    const FTInsertionOffset& early = paragraph < other.paragraph ? *this : other;
    const FTInsertionOffset& late = paragraph < other.paragraph ? other : *this;
    // An empty paragraph that is left or crossed counts as 1. With lengths 5, 0 and 3, from (0, 4)
    // to (2, 1) is 1 + 1 + 1 = 3, returned as -3 when this is the earlier position.
    int d = std::abs(early.offset - std::max(paragraphLength(early.paragraph), 1));
    for (int q = early.paragraph + 1; q < late.paragraph; ++q)
        d += std::max(paragraphLength(q), 1);
    d += std::min(paragraphLength(late.paragraph), late.offset);
    return paragraph > other.paragraph ? d : -d;
}

int FTInsertionOffset::compare(const FTInsertionOffset& other) const
{
    // Two unset positions give -1 whichever way round they are compared. The bias takes no part:
    // positions that differ only in it are equal.
    if (paragraph < 0 || other.paragraph < 0)
        return -1;
    if (other.paragraph < paragraph)
        return 1;
    if (other.paragraph > paragraph)
        return -1;
    if (other.offset < offset)
        return 1;
    if (other.offset > offset)
        return -1;
    return 0;
}

void FTInsertionOffset::setRelativeEndBias(FTInsertionOffset& start, FTInsertionOffset& end)
{
    // The start tests offset 0 first and the end tests the length first, so that in an empty
    // paragraph, where both hold, the start gets true and the end false.
    if (start.offset == 0)
        start.bias = true;
    else if (start.offset == start.paragraphLength(start.paragraph))
        start.bias = false;
    if (end.offset == end.paragraphLength(end.paragraph))
        end.bias = false;
    else if (end.offset == 0)
        end.bias = true;
}
