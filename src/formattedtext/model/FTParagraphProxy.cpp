/*
 * Ties a range of a paragraph's lines to one page and answers for that slice's height, bottom and
 * caret offsets. The slice is listed twice, by its paragraph and by its page, and both lists drop
 * it by id. Measuring is passed to the paragraph with the slice's line range. Once leavePage has
 * cleared the parent pointer, these methods return a fallback without touching the paragraph.
 */
#include "formattedtext/model/FTParagraphProxy.h"

#include "formattedtext/model/FTDocument.h"
#include "formattedtext/model/FTLine.h"
#include "formattedtext/model/FTPage.h"
#include "formattedtext/model/FTParagraph.h"

#include <algorithm>
#include <cmath>

FTParagraphProxy::FTParagraphProxy(FTHost* parentControl, FTParagraph* paragraph, int pageIndex, int start,
                                   int end, double position)
    : FTBase(parentControl, paragraph ? paragraph->doc : nullptr), lineStart(start), lineEnd(end),
      id(FTUtilities::getNewId()), parent(paragraph), composePosition(position)
{
    if (pageIndex >= 0)
        page = pageIndex;
}

void FTParagraphProxy::clear()
{
    // Keep this slice alive while the two lists let go of it.
    auto self = parent ? parent->getProxyById(id) : nullptr;
    // Must come before leavePage, which sets parent to null and would leave the slice in the
    // paragraph's list.
    if (parent)
        parent->removeProxy(id);
    leavePage();
}

void FTParagraphProxy::leavePage()
{
    if (doc)
        if (FTPage* p = doc->getPage(page))
            p->removeProxy(id);
    parent = nullptr;
}

double FTParagraphProxy::getHeight(bool withBeforeSpace, double scale)
{
    if (!parent)
        return 0;
    if (scale != 1.0)
        return std::floor(parent->getHeight(withBeforeSpace, lineStart, lineEnd, scale));
    // The unrounded height is cached and rounded down on return: 37.8 is kept, 37 is answered.
    double& height = heightAtOne[withBeforeSpace ? 0 : 1];
    if (height == -1)
        height = parent->getHeight(withBeforeSpace, lineStart, lineEnd, 1.0);
    return std::floor(height);
}

double FTParagraphProxy::getBottom()
{
    if (!parent)
        return std::max(composePosition, 0.0);
    return std::max(composePosition, 0.0)
        + parent->getHeight(beforeSpaceIncluded && lineStart == 0, lineStart, lineEnd, 1.0);
}

void FTParagraphProxy::setPage(const FTPage& p)
{
    page = p.getAbsolutePage();
}

void FTParagraphProxy::getStartAndEndLines(int& start, int& end) const
{
    start = lineStart;
    end = lineEnd;
}

int FTParagraphProxy::getParentId() const
{
    return parent ? parent->getId() : -1;
}

bool FTParagraphProxy::isFirstParagraphOnPage() const
{
    if (!doc)
        return false;
    FTPage* p = doc->getPage(page);
    return p && p->getParagraphCount() > 0 && p->getParagraph(0).get() == this;
}

int FTParagraphProxy::findOffset(double x, double y, double scale, bool withBeforeSpace)
{
    if (!parent || parent->getLineCount() == 0)
        return 0;
    double top = withBeforeSpace && lineStart == 0 ? parent->getBeforeParagraphSpaceLength() * scale : 0;
    int last = std::min(lineEnd, parent->getLineCount() - 1);
    int lineIndex = lineStart;
    // A y below the last line keeps that line. With three lines of 12, y = 30 passes 12 and 24 and
    // stops at the third.
    for (int i = lineStart; i <= last; ++i) {
        double h = parent->getLine(i)->getHeight(scale);
        lineIndex = i;
        if (y < top + h)
            break;
        top += h;
    }
    auto line = parent->getLine(lineIndex);
    double left = parent->getLineLeft(lineIndex, scale);
    // Line offsets count from 1 and caret offsets from 0: a line starting at 11, hit at 4, gives
    // 14.
    int inLine = line->findOffset(x - left, scale);
    // Hit-testing answers a caret offset in the paragraph, never past its end.
    int offset = line->getParagraphOffset() - 1 + std::clamp(inLine, 0, line->getLength());
    return std::clamp(offset, 0, parent->getLength());
}

void FTParagraphProxy::audit()
{
    // The slice's invariants; a broken one is reported on the debug output.
    bool ok = parent && lineStart <= lineEnd && page >= 0;
    // A document without pages counts as one, so page 0 passes.
    if (ok && doc)
        ok = page < std::max(doc->getNumberOfPages(), 1) && lineEnd <= parent->getLineCount() - 1;
    if (!ok)
        qWarning("FTParagraphProxy %d: inconsistent page slice (page %d, lines %d to %d)", id, page, lineStart, lineEnd);
}
