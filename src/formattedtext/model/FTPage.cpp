/*
 * Keeps one page's ordered list of paragraph slices and answers questions about it: which slice
 * lies at a height, where the page begins and ends in the text, what it contains. For long pages
 * computePositions stores a height per block of 25 slices, and findPositionSlot,
 * findParagraphIndex and findParagraphPosition jump by those blocks before walking single slices.
 * Adding or removing slices does not update the stored heights, so computePositions has to run
 * again before those lookups. The normal mode range marks the slices last set as visible; it may
 * be out of date and is clamped where it is used.
 */
#include "formattedtext/model/FTPage.h"

#include "formattedtext/model/FTDocument.h"
#include "formattedtext/model/FTHost.h"
#include "formattedtext/model/FTLine.h"
#include "formattedtext/model/FTNumeric.h"
#include "formattedtext/model/FTParagraph.h"

#include <algorithm>

void FTPage::addParagraph(const FTParagraphProxyPtr& slice)
{
    paragraphs.push_back(slice);
    slice->setPage(*this);
}

FTParagraphProxyPtr FTPage::addParagraph(FTParagraph& paragraph, double composePosition)
{
    // The slice gets the page number through its constructor, without the setPage call of the
    // other overload, so absolutePage has to be set beforehand.
    auto slice = std::make_shared<FTParagraphProxy>(parentControl, &paragraph, absolutePage, 0,
                                                    paragraph.getLineCount() - 1, composePosition);
    paragraphs.push_back(slice);
    return slice;
}

void FTPage::insertParagraph(int index, const FTParagraphProxyPtr& slice)
{
    // With four slices, index -3 inserts at the front and 99 at the end.
    paragraphs.insert(paragraphs.begin() + std::clamp(index, 0, int(paragraphs.size())), slice);
    slice->setPage(*this);
}

FTParagraphProxyPtr FTPage::getParagraph(int index) const
{
    if (index < 0 || index >= int(paragraphs.size()))
        return nullptr;
    return paragraphs[size_t(index)];
}

int FTPage::getPageLineCount() const
{
    int n = 0;
    for (const auto& s : paragraphs)
        n += s->getLineCount();
    return n;
}

void FTPage::removeProxy(int proxyId)
{
    auto it = std::find_if(paragraphs.begin(), paragraphs.end(),
                           [proxyId](const FTParagraphProxyPtr& s) { return s->getProxyId() == proxyId; });
    if (it != paragraphs.end())
        paragraphs.erase(it);
}

void FTPage::removeParagraph(int index)
{
    // The local pointer keeps the slice alive through both steps. Removal goes by id instead of
    // index, so it still hits the right slice, or none, should clear() change the list.
    if (auto slice = getParagraph(index)) {
        slice->clear();
        removeProxy(slice->getProxyId());
    }
}

void FTPage::markAllParagraphsDirty()
{
    // Works on a copy, so the loop stays valid if makeDirty leads to slices being added to or
    // removed from this page.
    auto copy = paragraphs;
    for (const auto& s : copy)
        if (s->getParent())
            s->getParent()->makeDirty();
}

FTInsertionOffset FTPage::getBeginOffset() const
{
    FTInsertionOffset result(doc);
    result.clear();
    if (paragraphs.empty() || !paragraphs.front()->getParent())
        return result;
    const auto& first = paragraphs.front();
    FTParagraph* p = first->getParent();
    return FTInsertionOffset(doc, p->getAbsoluteIndex(), p->getLineLength(0, first->getLineStart() - 1), false);
}

FTInsertionOffset FTPage::getEndOffset() const
{
    FTInsertionOffset result(doc);
    result.clear();
    if (paragraphs.empty() || !paragraphs.back()->getParent())
        return result;
    const auto& last = paragraphs.back();
    FTParagraph* p = last->getParent();
    int offset = p->getLineLength(0, last->getLineEnd());
    // When the paragraph runs on, the full length is also where the next slice begins. With lines
    // of 40 and 35 on this page and more to follow, 75 would be the next page's first position, so
    // 74 is returned.
    if (last->getLineEnd() < p->getLineCount() - 1)
        --offset;
    return FTInsertionOffset(doc, p->getAbsoluteIndex(), offset, false);
}

FTParagraphProxyPtr FTPage::findSliceAt(double y) const
{
    for (const auto& s : paragraphs) {
        // The first slice whose bottom lies below y wins, so a y in a gap gives the slice after
        // it. A negative compose position counts as 0.
        double top = std::max(s->getComposePosition(), 0.0);
        if (y < top + s->getHeight(s->includesBeforeSpace(), 1.0))
            return s;
    }
    return paragraphs.empty() ? nullptr : paragraphs.back();
}

double FTPage::displayScale() const
{
    return parentControl ? parentControl->getDisplayScale() : 1.0;
}

FTParagraphProxyPtr FTPage::findParagraph(int x, int y, double scale, bool verticalOnly) const
{
    if (paragraphs.empty())
        return nullptr;
    (void)x;
    (void)verticalOnly; // every caller tests the vertical position alone
    int last = int(paragraphs.size()) - 1;
    bool pageView = !parentControl || parentControl->isPageViewMode();
    // Outside page view the visible range is tried first. It is clamped because the list may have
    // shrunk: a range of 8 to 10 with five slices left becomes 4 to 4.
    int first = pageView ? 0 : std::clamp(startParagraphNormalMode, 0, last);
    int end = pageView ? last : std::clamp(endParagraphNormalMode, first, last);
    auto inside = [&](int j) {
        const auto& s = paragraphs[size_t(j)];
        double top = s->getYPosition();
        // The bottom edge is excluded, so a y on the border of two adjoining slices belongs to the
        // lower one. The scale has to be the one the Y positions were computed at.
        return y >= top && y < top + s->getHeight(j != 0, scale);
    };
    for (int j = first; j <= end; ++j)
        if (inside(j))
            return paragraphs[size_t(j)];
    if (y < paragraphs[size_t(first)]->getYPosition()) {
        for (int j = first - 1; j >= 0; --j)
            if (inside(j))
                return paragraphs[size_t(j)];
    } else {
        for (int j = end + 1; j <= last; ++j)
            if (inside(j))
                return paragraphs[size_t(j)];
    }
    return nullptr;
}

bool FTPage::isPointBeforeParagraphs(int y) const
{
    return !paragraphs.empty() && y < paragraphs.front()->getYPosition();
}

bool FTPage::isPointAfterParagraphs(int y) const
{
    if (paragraphs.empty())
        return false;
    const auto& s = paragraphs.back();
    return y > s->getYPosition() + s->getHeight(paragraphs.size() > 1, displayScale());
}

void FTPage::setInsertionPointToEnd(bool atBeginning)
{
    // Despite the method's name, true moves to the start of the page and false to its end.
    if (doc)
        doc->setInsertionPoint(atBeginning ? getBeginOffset() : getEndOffset(), true);
}

int FTPage::getFirstLineId() const
{
    if (paragraphs.empty() || !paragraphs.front()->getParent())
        return -1;
    auto line = paragraphs.front()->getParent()->getLine(paragraphs.front()->getLineStart());
    return line ? line->getId() : -1;
}

double FTPage::computePositions(double d)
{
    int u = int(paragraphs.size()) - 1;
    // Sixty slices give 59 / 25 + 1 = 3 entries; an empty page keeps a single zero.
    positions.assign(size_t(std::max(u, 0) / 25) + 1, 0);
    double top = FTUtilities::scaleInches(doc ? doc->getTopMargin() : 0, d, 72);
    double sum = 0, blockTotal = 0;
    size_t k = 0;
    for (int j = 0; j <= u; ++j) {
        if (j % 25 == 0) {
            // Entry k holds the height of the block before it: with 60 slices, entry 1 covers
            // slices 0 to 24 and entry 2 slices 25 to 49. The last ten count only in the returned
            // sum, which leaves out the top margin.
            if (k < positions.size())
                positions[k] = FTNumeric::toInt32(blockTotal);
            blockTotal = 0;
            ++k;
        }
        paragraphs[size_t(j)]->setYPosition(top + sum);
        double h = paragraphs[size_t(j)]->getHeight(j != 0, d);
        sum += h;
        blockTotal += h;
    }
    if (!positions.empty())
        positions[0] = 0;
    return sum;
}

int FTPage::findPositionSlot(int y, double& position) const
{
    int n = int(positions.size()) - 1;
    position = 0;
    for (int i = 1; i <= n; ++i) {
        position += positions[size_t(i)];
        if (y < position) {
            // Steps back to the start of the block that holds y. With entries 0, 500, 480 and y
            // 700, the sum reaches 980, returns to 500, and the result is block 1.
            position -= positions[size_t(i)];
            return std::max(i - 1, 0);
        }
    }
    return std::max(n, 0);
}

int FTPage::findParagraphIndex(int y) const
{
    double position = 0;
    int i = 25 * findPositionSlot(y, position);
    double d = displayScale();
    int u = int(paragraphs.size()) - 1;
    for (;;) {
        if (i > u)
            return std::max(u, 0);
        // Continuing from 500 with slices 20 high, the sum reaches 700 after ten of them, giving
        // index 34. A negative y gives 0, and one past the end gives the last slice.
        if (position >= y)
            return std::max(i - 1, 0);
        position += paragraphs[size_t(i)]->getHeight(true, d);
        ++i;
    }
}

int FTPage::findParagraphPosition(int index) const
{
    int n = std::min(index / 25, int(positions.size()) - 1);
    double sum = 0;
    for (int i = 1; i <= n; ++i)
        sum += positions[size_t(i)];
    double d = displayScale();
    // Adds the slices between the block's start and the index: for 52, two blocks are summed and
    // then slices 50 and 51. The stored heights have to be at the display scale for the two parts
    // to agree.
    for (int i = 25 * n + 1; i <= index && i - 1 < int(paragraphs.size()); ++i)
        sum += paragraphs[size_t(i) - 1]->getHeight(i - 1 != 0, d);
    return FTNumeric::toInt32(sum);
}

void FTPage::markVisibleNormalModeParagraphsDirty()
{
    auto copy = paragraphs;
    int last = std::min(endParagraphNormalMode, int(copy.size()) - 1);
    for (int i = std::max(startParagraphNormalMode, 0); i <= last; ++i)
        if (copy[size_t(i)]->getParent())
            copy[size_t(i)]->getParent()->makeDirty();
}

bool FTPage::containsPicture(int pictureId) const
{
    for (const auto& s : paragraphs) {
        FTParagraph* p = s->getParent();
        if (!p)
            continue;
        // Looks only at the lines this slice covers, so a picture elsewhere in the same paragraph
        // does not count. The second bound guards against a slice reaching past the paragraph's
        // present lines.
        for (int i = s->getLineStart(); i <= s->getLineEnd() && i < p->getLineCount(); ++i)
            if (p->getLine(i)->containsPicture(pictureId))
                return true;
    }
    return false;
}

void FTPage::audit()
{
    for (const auto& s : paragraphs)
        s->audit();
}
