// Line composition, paragraph geometry and page slices of FTParagraph.
#include "formattedtext/model/FTDocument.h"
#include "formattedtext/model/FTHost.h"
#include "formattedtext/model/FTInsertionPoint.h"
#include "formattedtext/model/FTNumeric.h"
#include "formattedtext/model/FTParagraph.h"
#include "formattedtext/model/FTPicture.h"
#include "formattedtext/model/FTStyleRun.h"
#include "formattedtext/model/FTTab.h"
#include "framework/core/RuntimeException.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
bool isSpace(char32_t c)
{
    return c <= 32;
}
} // namespace

void FTParagraph::setComposeLinesHint(int offset)
{
    // Only a hint that covers every change since the last composition is
    // trusted; the earliest of several hinted changes wins.
    characterInsertionPoint = characterInsertionPoint < 0 ? offset : std::min(characterInsertionPoint, offset);
    changePending = false;
}

FTParagraph::CompositionWork FTParagraph::composeLines()
{
    CompositionWork work;
    if (!dirty)
        return work;
    // Marking misspelled words comes first, so that the lines carry the marks.
    if (spellingDirty)
        spellCheckParagraph(false);
    optimizeParagraph();
    int hint = usableHint();
    dirty = false;
    clearProxies(-1);
    // However composing ends, the runs let go of the stretches their line
    // breaks measured (they belong to this thread's measurer).
    struct StretchesForgotten
    {
        const std::vector<FTObjectPtr>& items;
        ~StretchesForgotten()
        {
            for (const auto& item : items)
                if (item->kind() == FTObject::Kind::StyleRun)
                    static_cast<FTStyleRun&>(*item).forgetStretchWidths();
        }
    } forgotten{items};

    int s = 0;
    int p = 1;
    if (hint >= 0 && !lines.empty()) {
        int lineIndex = 0, offsetInLine = 0;
        findLine(0, hint, true, lineIndex, offsetInLine);
        s = std::max(lineIndex - 1, 0);
        p = 1 + getLineLength(0, s - 1);
    }
    clearLines(s - 1);
    updatePositions(false);
    // The lines kept read their stretches of the list as it is from now on.
    if (!keptLinesReadTheirItems()) {
        clearLines(-1);
        s = 0;
        p = 1;
    }
    composedFrom.reset();

    double w1 = getFirstLineWidth(1.0);
    double ww = getWrapWidth();
    bool singleView = parentControl && parentControl->isSingleViewMode();
    if (singleView || w1 <= 0 || ww <= 0) {
        // One unwrapped line: single view, or indents that leave no room
        // (nothing is ever dropped).
        lines.clear();
        addSingleLine();
    } else if (const int lastTab = lastTabItem(); parseLine(p, s == 0 ? w1 : ww, lastTab, work)) {
        while (parseLine(p, ww, lastTab, work)) {
        }
    } else if (s == 0) {
        FTLine& empty = lines.emplace_back(this, 1);
        if (!items.empty())
            empty.addObject(items.front()->clone());
        empty.computeDecent();
    }

    // Grown a line at a time the list would keep up to twice the room its
    // lines take, in each of a long letter's thousands of paragraphs.
    lines.shrink_to_fit();
    int n = int(lines.size());
    for (int i = 0; i < n; ++i)
        lines[size_t(i)].setLineType(n == 1 ? 4 : i == 0 ? 1 : i == n - 1 ? 3 : 2);
    trimLines();
    computeHeight();
    // The paragraph's text as code points serves only to find line breaks:
    // kept in every paragraph of a long letter it would double the text's
    // memory.
    if (textCaches && !textCaches->textValid && !textCaches->withPicturesValid) {
        textCaches.reset();
    } else if (textCaches) {
        FTText().swap(textCaches->codePoints);
        textCaches->codePointsValid = false;
    }
    characterInsertionPoint = -1;
    hintUsable = true;
    changePending = false;
    return work;
}

int FTParagraph::usableHint() const
{
    return hintUsable && !changePending ? characterInsertionPoint : -1;
}

bool FTParagraph::keptLinesReadTheirItems() const
{
    if (!composedFrom || !composedFrom->items)
        return true;
    size_t end = 0;
    for (const FTLine& line : lines)
        end = std::max(end, line.stretchEnd());
    return end <= items.size() && std::equal(items.begin(), items.begin() + long(end), composedFrom->items->begin());
}

void FTParagraph::releaseReplacedLines()
{
    if (dirty && usableHint() < 0)
        clearLines(-1);
}

void FTParagraph::addSingleLine()
{
    updatePositions(false);
    if (!items.empty()) {
        TabsPlaced tabs = placeTabsFrom(0, 1, lastTabItem(), std::numeric_limits<double>::infinity());
        placeTabs(tabs, int(items.size()) - 1, std::numeric_limits<double>::infinity());
    }
    FTLine& line = lines.emplace_back(this, 1);
    for (int i = 0; i < int(items.size()); ++i)
        line.addItem(i);
    line.computeDecent();
}

bool FTParagraph::parseLine(int& position, double width, int lastTab, CompositionWork& work)
{
    if (width <= 0)
        return false;
    int a = 0, b = 0;
    findRunItem(position, a, b);
    if (a < 0 || b < 1 || position > getLength())
        return false;
    TabsPlaced tabs = placeTabsFrom(a, b, lastTab, width);
    int endItem = a, endOffset = b;
    work.measuredItems += findEndPosition(a, b, endItem, endOffset, width);
    int e = getPosition(endItem, endOffset);
    if (e < position)
        e = position; // every line advances
    int trimmed = trimEndPosition(position, e);
    if (trimmed != e) {
        int ti = 0, to = 0;
        getIndexOffsetFromPosition(trimmed, ti, to);
        if (ti >= 0) {
            e = trimmed;
            endItem = ti;
            endOffset = to;
        }
    }
    // Tabs among the blanks that hang past the room stand on this line too.
    placeTabs(tabs, std::min(endItem, lastTab), std::numeric_limits<double>::infinity());
    work.measuredItems += tabs.measured;
    ++work.lines;
    addLine(position, a, b, endItem, endOffset);
    position = e + 1;
    return true;
}

int FTParagraph::findEndPosition(int a, int b, int& endItem, int& endOffset, double x)
{
    const auto& start = items[size_t(a)];
    double w = start->getWidth(b, start->getLength(), 1.0, 0);
    int n = int(items.size());
    if (w < x) {
        for (int i = a + 1; i < n; ++i) {
            const int measured = i - a + 1;
            const auto& item = items[size_t(i)];
            double wi = w + item->getWidth(1.0, w);
            if (wi < x) {
                w = wi;
                continue;
            }
            endItem = i;
            if (wi == x) {
                endOffset = item->getLength();
            } else {
                // The room left is rounded down: widths are fractional, and a
                // line rounded up would reach past the margin.
                // What a line's end is trimmed back to (trimEndPosition).
                const FTText& t = textWithPictures();
                const int before = item->getStartPosition() - 2;
                const bool blankBefore = before >= 0 && before < int(t.size()) && isSpace(t[size_t(before)]);
                endOffset = item->seekEndPosition(1, int32_t(std::floor(x - w)), blankBefore);
                if (endOffset == 0) {
                    endItem = i - 1;
                    endOffset = items[size_t(i) - 1]->getLength();
                }
            }
            return measured;
        }
        endItem = n - 1;
        endOffset = items.back()->getLength();
        return n - a;
    }
    endItem = a;
    if (start->kind() == FTObject::Kind::Picture)
        endOffset = start->getLength();
    else
        endOffset = std::max(start->seekEndPosition(b, int32_t(std::floor(x))), b);
    return 1;
}

int FTParagraph::lastTabItem() const
{
    for (int i = int(items.size()) - 1; i >= 0; --i)
        if (items[size_t(i)]->kind() == FTObject::Kind::Tab)
            return i;
    return -1;
}

FTParagraph::TabsPlaced FTParagraph::placeTabsFrom(int a, int b, int lastTab, double room)
{
    // Nothing to place: the start's width is not even asked for.
    if (lastTab < a)
        return TabsPlaced{a + 1, 0};
    TabsPlaced tabs{a + 1, 0};
    const auto& start = items[size_t(a)];
    if (start->kind() == FTObject::Kind::Tab) {
        double stop = findTabStop(0);
        static_cast<FTTab&>(*start).setTabPosition(stop);
        tabs.x = stop * 72;
    } else {
        tabs.x = start->getWidth(b, start->getLength(), 1.0, 0);
    }
    placeTabs(tabs, lastTab, room);
    return tabs;
}

void FTParagraph::placeTabs(TabsPlaced& tabs, int last, double room)
{
    // A tab reaches the first stop beyond where it starts on its line. The
    // walk stops where the line's room runs out: the tabs after it belong
    // to later lines, whose own walks place them, so that a paragraph of
    // many tabs is placed in time linear in its length.
    for (; tabs.next <= last && tabs.x < room; ++tabs.next) {
        const auto& item = items[size_t(tabs.next)];
        ++tabs.measured;
        if (item->kind() == FTObject::Kind::Tab) {
            double stop = findTabStop(tabs.x);
            static_cast<FTTab&>(*item).setTabPosition(stop);
            tabs.x = stop * 72;
        } else {
            tabs.x += item->getWidth(1.0, 0);
        }
    }
}

int FTParagraph::trimEndPosition(int start, int e)
{
    const FTText& t = textWithPictures();
    int n = int(t.size());
    if (e >= n || e < 1)
        return e;
    if (t[size_t(e)] == U'\0')
        return e;
    char32_t atEnd = t[size_t(e) - 1];
    if (pa->alignment == 1 && isSpace(atEnd)) {
        if (atEnd == U'\t')
            return e;
        int k = e;
        while (k < n && isSpace(t[size_t(k)]))
            ++k;
        return k >= n ? e : k;
    }
    for (int k = e; k >= start; --k) {
        if (!isSpace(t[size_t(k) - 1]))
            continue;
        if (pa->alignment == 3) {
            int m = k - 1;
            while (m >= start && isSpace(t[size_t(m) - 1]))
                --m;
            return m >= start ? m : k;
        }
        return k;
    }
    return e;
}

void FTParagraph::addLine(int paragraphOffset, int a, int b, int endItem, int endOffset)
{
    FTLine& line = lines.emplace_back(this, paragraphOffset);
    bool hasPicture = false;
    for (int i = a; i <= endItem; ++i) {
        const auto& source = items[size_t(i)];
        if (i == endItem && i != a && endOffset == 0)
            break;
        // The line holds the paragraph's own items, as a picture always is:
        // whole, or a span of the characters of a run it cuts. Copies would
        // more than double a long letter's memory. A line changes its items
        // only when it trims blanks, and then on a copy (FTLine::trim).
        const bool cut = !source->isMonolithic()
            && ((i == endItem && endOffset < source->getLength()) || (i == a && b > 1));
        const int first = std::max(i == a ? b : 1, 1);
        const int last = std::min(i == endItem ? endOffset : source->getLength(), source->getLength());
        hasPicture = hasPicture || source->kind() == FTObject::Kind::Picture;
        if (!cut)
            line.addItem(i);
        else if (last >= first)
            line.addItem(i, first, last);
        else // none of its characters: an empty copy
            line.addObject(source->cloneSpan(first, last));
    }
    if (hasPicture)
        line.computeDecent();
}

void FTParagraph::trimLines()
{
    for (FTLine& line : lines)
        line.trim(pa->alignment);
}

void FTParagraph::computeHeight()
{
    height = getBeforeParagraphSpaceLength() + getAfterParagraphSpaceLength();
    for (FTLine& line : lines)
        height += line.getHeight(1.0);
}

double FTParagraph::getHeight(bool withBeforeSpace) const
{
    if (withBeforeSpace)
        return height;
    return height - pa->beforeSpace * 72;
}

double FTParagraph::getHeight(bool withBeforeSpace, int firstLine, int lastLine, double scale)
{
    if (lastLine < firstLine)
        return 0;
    double h = withBeforeSpace ? getBeforeParagraphSpaceLength() : 0;
    for (int i = std::max(firstLine, 0); i <= lastLine && i < int(lines.size()); ++i)
        h += lines[size_t(i)].getHeight(1.0);
    if (lastLine == int(lines.size()) - 1)
        h += getAfterParagraphSpaceLength();
    return h * scale;
}

double FTParagraph::getBeforeParagraphSpaceLength() const
{
    return pa->beforeSpace * 72;
}

double FTParagraph::getAfterParagraphSpaceLength() const
{
    return pa->afterSpace * 72;
}

double FTParagraph::getWrapWidth() const
{
    return ((doc ? doc->getMarginWidth() : 6.5) - pa->leftMargin - pa->rightMargin) * 72;
}

double FTParagraph::getFirstLineWidth(double scale)
{
    return ((doc ? doc->getMarginWidth() : 6.5) - pa->leftMargin - pa->rightMargin - pa->firstIndent) * scale * 72;
}

double FTParagraph::getFirstIndentWidth(double scale) const
{
    return pa->firstIndent * scale * 72;
}

double FTParagraph::getLeftMarginWidth() const
{
    return pa->leftMargin * 72;
}

double FTParagraph::getRightMarginWidth() const
{
    return pa->rightMargin * 72;
}

FTLine* FTParagraph::getLine(int index)
{
    return index < 0 || index >= int(lines.size()) ? nullptr : &lines[size_t(index)];
}

const FTLine* FTParagraph::getLine(int index) const
{
    return index < 0 || index >= int(lines.size()) ? nullptr : &lines[size_t(index)];
}

int FTParagraph::getLineLength(int first, int last) const
{
    int sum = 0;
    for (int i = std::max(first, 0); i <= last && i < int(lines.size()); ++i)
        sum += lines[size_t(i)].getLength();
    return sum;
}

void FTParagraph::findLine(int startLine, int offset, bool bias, int& line, int& offsetInLine) const
{
    int n = int(lines.size());
    for (int i = std::max(startLine, 0); i < n; ++i) {
        int l = lines[size_t(i)].getParagraphOffset();
        int t = lines[size_t(i)].getLength();
        if (l - 1 <= offset && offset <= l - 1 + t) {
            line = i;
            if (offset == l - 1 + t && bias && i + 1 < n)
                line = i + 1;
            offsetInLine = offset - (l - 1);
            return;
        }
    }
    if (n == 0) {
        line = 0;
        offsetInLine = 0;
        return;
    }
    line = n - 1;
    offsetInLine = lines.back().getLength();
}

int FTParagraph::getInsertionLine(int offset, bool bias, int& offsetInLine) const
{
    int line = 0;
    findLine(0, offset, bias, line, offsetInLine);
    return line;
}

int FTParagraph::findOffsetInLine(int line, double x, double scale)
{
    auto l = getLine(line);
    return l ? l->findOffset(x, scale) : 0;
}

int FTParagraph::getCaretOffset(int offset, bool bias)
{
    int line = 0, inLine = 0;
    findLine(0, offset, bias, line, inLine);
    auto l = getLine(line);
    if (!l)
        return 0;
    double s = parentControl ? parentControl->getDisplayScale() : 1.0;
    // Counted on the line the offset is shown on (0 after a soft break with bias).
    int shown = std::clamp(offset - (l->getParagraphOffset() - 1), 0, l->getLength());
    return FTNumeric::toInt32(l->getOffsetWidth(shown, s));
}

double FTParagraph::getBaseLineOffset(int firstLine, int lastLine)
{
    double s = parentControl ? parentControl->getDisplayScale() : 1.0;
    double sum = 0;
    for (int i = std::max(firstLine, 1); i <= lastLine && i < int(lines.size()); ++i)
        sum += lines[size_t(i) - 1].getDescent(1.0) + lines[size_t(i)].getAscent(1.0);
    return s * sum;
}

double FTParagraph::getLineLeft(int lineIndex, double scale)
{
    auto line = getLine(lineIndex);
    if (!line)
        return 0;
    // Only a centred or right-aligned line is placed by its width: measuring
    // it is most of what placing a line costs when a page is drawn.
    switch (pa->alignment) {
    case 1:
        if (lineIndex == 0)
            return getFirstIndentWidth(scale);
        return -line->getOffsetWidth(line->getHiddenLeadingBlanks(), scale);
    case 2:
        if (lineIndex == 0)
            return getFirstIndentWidth(scale)
                + FTNumeric::round((getFirstLineWidth(scale) - line->getWidth(scale)) / 2);
        return FTNumeric::round((getWrapWidth() * scale - line->getWidth(scale)) / 2);
    case 3:
        return FTNumeric::round(getWrapWidth() * scale) - line->getWidth(scale);
    default:
        return 0;
    }
}

void FTParagraph::getInsertionPoint(int startLine, const FTInsertionPoint& caret, double& x, double& y,
                                    double& ascent, double& descent)
{
    if (lines.empty())
        return;
    double s = parentControl ? parentControl->getDisplayScale() : 1.0;
    FTInsertionOffset position = caret.getOffset();
    int lineIndex = 0, offsetInLine = 0;
    findLine(startLine, position.offset, position.bias, lineIndex, offsetInLine);
    FTLine* line = &lines[size_t(lineIndex)];
    // Counted from the start of the line the caret is shown on: 0 on a soft
    // break shown at the start of the next line.
    int inLine = std::clamp(position.offset - (line->getParagraphOffset() - 1), 0, line->getLength());
    x = line->getOffsetWidth(inLine, s);
    y = double(line->getYPos() - (getLine(startLine) ? getLine(startLine)->getYPos() : 0));
    FTDocument* d = doc;
    FTParagraph* first = d ? d->getParagraph(0) : nullptr;
    if (!first || first->getId() != id)
        y += getBeforeParagraphSpaceLength();
    x += getLineLeft(lineIndex, s);
    ascent = line->getOffsetAscent(inLine, s);
    descent = line->getOffsetDecent(inLine, s);
}

void FTParagraph::addFullProxy(int page, double composePosition)
{
    clearProxies(-1);
    proxies.push_back(std::make_shared<FTParagraphProxy>(parentControl, this, page, 0, int(lines.size()) - 1,
                                                         composePosition));
}

void FTParagraph::addPartialProxy(int page, int firstLine, int lastLine, double composePosition)
{
    proxies.push_back(std::make_shared<FTParagraphProxy>(parentControl, this, page, firstLine, lastLine,
                                                         composePosition));
}

void FTParagraph::clearProxies(int page)
{
    if (proxies.empty())
        return;
    auto copy = proxies;
    for (const auto& slice : copy)
        if (page < 0 || slice->getAbsolutePage() >= page)
            slice->clear();
}

FTParagraphProxyPtr FTParagraph::getProxyItem(int index) const
{
    if (index < 0 || index >= int(proxies.size()))
        throw OutOfBoundsException(QStringLiteral("FTParagraph.getProxyItem: %1").arg(index));
    return proxies[size_t(index)];
}

FTParagraphProxyPtr FTParagraph::getProxyById(int proxyId) const
{
    for (const auto& slice : proxies)
        if (slice->getProxyId() == proxyId)
            return slice;
    return nullptr;
}

FTParagraphProxyPtr FTParagraph::getProxy(int offset, bool bias) const
{
    if (proxies.size() == 1)
        return proxies.front();
    int line = 0, inLine = 0;
    findLine(0, offset, bias, line, inLine);
    for (const auto& slice : proxies)
        if (slice->getLineStart() <= line && line <= slice->getLineEnd())
            return slice;
    return nullptr;
}

bool FTParagraph::hasPageProxy(int page) const
{
    return std::any_of(proxies.begin(), proxies.end(), [page](const FTParagraphProxyPtr& s) { return s->getPage() == page; });
}

void FTParagraph::removeProxy(int proxyId)
{
    auto it = std::find_if(proxies.begin(), proxies.end(),
                           [proxyId](const FTParagraphProxyPtr& s) { return s->getProxyId() == proxyId; });
    if (it != proxies.end())
        proxies.erase(it);
}

int FTParagraph::getFirstProxyPage() const
{
    return proxies.empty() ? 0 : proxies.front()->getPage();
}

int FTParagraph::getLastProxyPage() const
{
    return proxies.empty() ? 0 : proxies.back()->getPage();
}

bool FTParagraph::getProxyLines(int space, int& lineStart, int& lineEnd, bool resetSlices)
{
    if (resetSlices)
        clearProxies(-1);
    int last = int(lines.size()) - 1;
    lineStart = proxies.empty() ? 0 : proxies.back()->getLineEnd() + 1;
    if (lineStart > last)
        return false;
    lineEnd = last;
    double sum = 0;
    for (int i = lineStart; i <= last; ++i) {
        sum += lines[size_t(i)].getLineHeight(true, 1.0);
        if (sum >= space) {
            if (i == lineStart)
                return false;
            lineEnd = i - 1;
            return true;
        }
    }
    return true;
}

