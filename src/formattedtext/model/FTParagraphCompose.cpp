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
#include <optional>

namespace {
bool isSpace(char32_t c)
{
    return c <= 32;
}

// The widths composing asks of items, at scale 1, as far as a line's room:
// where the item is narrower than `room` its width, at least `room`
// otherwise (a long run is measured only as far as a line holds, not to
// its end). The rest of the item a line starts in, from character `first`:
double restWidth(FTObject& item, int first, double room)
{
    if (item.kind() == FTObject::Kind::StyleRun)
        return static_cast<FTStyleRun&>(item).getWidthWithin(first, room);
    return item.getWidth(first, item.getLength(), 1.0, 0);
}

// An item whole, starting at x on its line (a tab's width depends on it).
double wholeWidth(FTObject& item, double room, double x)
{
    if (item.kind() == FTObject::Kind::StyleRun)
        return static_cast<FTStyleRun&>(item).getWidthWithin(1, room);
    return item.getWidth(1.0, x);
}

// A paragraph's characters by position (from 1), as its text with pictures
// has them (a tab, code 0 for a picture), read from its items where they
// lie, from item to item: line breaking reads a few characters around each
// break, where a copy of a long paragraph's text made for each composition
// would cost as much as the typing it follows.
class Characters
{
public:
    explicit Characters(const std::vector<FTObjectPtr>& items) : items(items) {}

    char32_t at(int position)
    {
        if (!holds(current, position)) {
            if (holds(current + 1, position))
                ++current;
            else if (holds(current - 1, position))
                --current;
            else
                current = int(std::partition_point(items.begin(), items.end(),
                                                   [&](const FTObjectPtr& item) { return item->getEndPosition() < position; })
                              - items.begin());
        }
        if (!holds(current, position))
            return U'\0';
        const FTObject& item = *items[size_t(current)];
        switch (item.kind()) {
        case FTObject::Kind::StyleRun:
            return static_cast<const FTStyleRun&>(item).text()[size_t(position - item.getStartPosition())];
        case FTObject::Kind::Tab: return U'\t';
        default: return U'\0';
        }
    }

private:
    bool holds(int index, int position) const
    {
        if (index < 0 || index >= int(items.size()))
            return false;
        const FTObject& item = *items[size_t(index)];
        return item.getStartPosition() <= position && position <= item.getEndPosition();
    }

    const std::vector<FTObjectPtr>& items;
    int current = 0;
};
} // namespace

void FTParagraph::setComposeLinesHint(int offset)
{
    // Nothing is known of where the change ends.
    setComposeLinesHint(offset, getLength());
}

void FTParagraph::setComposeLinesHint(int offset, int end)
{
    // Only a hint that covers every change since the last composition is
    // trusted; the earliest of several hinted changes wins.
    characterInsertionPoint = characterInsertionPoint < 0 ? offset : std::min(characterInsertionPoint, offset);
    unchangedTail = std::clamp(std::min(unchangedTail, getLength() - end), 0, getLength());
    changePending = false;
}

namespace {
// The lines after the one a composition restarts at, that the new lines
// may fall back into step with: a new line that ends where one of them
// starts, both in the text no change touched since, is followed by what
// followed it before, so that typing in a long paragraph composes the
// lines around the caret alone.
class LinesInStep
{
public:
    // The old lines are lines[first..]; the paragraph is `shift` characters
    // longer than when they were composed, and the changes left its text
    // from unchangedFrom (counted from 0) on as it was. Its items from
    // firstAligned on in the list the lines read are its items now, from
    // firstAligned + itemShift on.
    LinesInStep(std::vector<FTLine>& lines, int first, int shift, int unchangedFrom, int firstAligned, int itemShift)
        : lines(lines), first(first), old(first), shift(shift), unchangedFrom(unchangedFrom), firstAligned(firstAligned),
          itemShift(itemShift)
    {
    }

    // True when the next line would start at `position` as the old line
    // `old` did: that line and those after it are kept.
    bool at(int position, const std::vector<FTObjectPtr>& items)
    {
        if (position - 1 < unchangedFrom)
            return false;
        while (old < int(lines.size()) && lines[size_t(old)].getParagraphOffset() + shift < position)
            ++old;
        if (old >= int(lines.size()) || lines[size_t(old)].getParagraphOffset() + shift != position)
            return false;
        const FTLine& line = lines[size_t(old)];
        if (line.stretchHead() < firstAligned)
            return false; // its items are not all the paragraph's still
        if (line.stretchHeadFirst()) {
            const int head = line.stretchHead() + itemShift;
            cut = items[size_t(head)].get();
            cutShift = position - cut->getStartPosition() + 1 - line.stretchHeadFirst();
        }
        found = true;
        return true;
    }

    // The new lines in place of the old ones up to the one in step (or of
    // all of them), and the old ones after moved along. True when the
    // paragraph's lines are as many as before and each as high as the line
    // it follows: its page slices then stand as they were.
    bool put(std::vector<FTLine>& fresh)
    {
        const int replaced = (found ? old : int(lines.size())) - first;
        const auto at = lines.begin() + first;
        bool sameShape = found && int(fresh.size()) == replaced;
        for (size_t i = 0; sameShape && i < fresh.size(); ++i)
            sameShape = fresh[i].getHeight(1.0) == at[long(i)].getHeight(1.0);
        if (int(fresh.size()) == replaced) {
            std::move(fresh.begin(), fresh.end(), at);
        } else {
            lines.erase(at, at + replaced);
            lines.insert(lines.begin() + first, std::make_move_iterator(fresh.begin()),
                         std::make_move_iterator(fresh.end()));
        }
        if (found)
            for (size_t i = size_t(first) + fresh.size(); i < lines.size(); ++i)
                lines[i].moveAlong(shift, itemShift, cut, cutShift);
        return sameShape;
    }

private:
    std::vector<FTLine>& lines;
    const int first;
    int old;
    const int shift;
    const int unchangedFrom;
    const int firstAligned;
    const int itemShift;
    bool found = false;
    const FTObject* cut = nullptr;
    int cutShift = 0;
};
} // namespace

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
        // A word the change lies in may have begun lines before, cut where
        // the room ran out: a blank put in it, or one taken out before it,
        // may let its start go back a line, with the blanks before it (which
        // open a line under right alignment). Composing starts a line
        // before the line those blanks start.
        updatePositions(false);
        Characters t(items);
        hint = std::min(hint, getLength());
        while (hint > 0 && !isSpace(t.at(hint)))
            --hint;
        while (hint > 0 && isSpace(t.at(hint)))
            --hint;
        int lineIndex = 0, offsetInLine = 0;
        findLine(0, hint, true, lineIndex, offsetInLine);
        s = std::max(lineIndex - 1, 0);
        p = lines[size_t(s)].getParagraphOffset(); // lines tile the paragraph
    }
    std::optional<LinesInStep> inStep;
    if (hint >= 0 && unchangedTail > 0 && s + 1 < int(lines.size())) {
        // The items at the list's end that are the same before and after.
        const std::vector<FTObjectPtr>& before = getLineItems();
        size_t i = 0, j = 0;
        if (&before != &items)
            for (i = before.size(), j = items.size(); i > 0 && j > 0 && before[i - 1] == items[j - 1]; --i, --j) {
            }
        const FTLine& last = lines.back();
        const int oldLength = last.getParagraphOffset() + last.getLength() - 1;
        inStep.emplace(lines, s, getLength() - oldLength, getLength() - unchangedTail, int(i), int(j) - int(i));
    } else {
        clearLines(s - 1);
    }
    updatePositions(false);
    // The lines kept read their stretches of the list as it is from now on.
    if (!keptLinesReadTheirItems(s)) {
        clearLines(-1);
        inStep.reset();
        s = 0;
        p = 1;
    }
    composedFrom.reset();

    double w1 = getFirstLineWidth(1.0);
    double ww = getWrapWidth();
    bool singleView = parentControl && parentControl->isSingleViewMode();
    // New lines go to a list of their own while old ones may still follow them.
    std::vector<FTLine> fresh;
    std::vector<FTLine>& into = inStep ? fresh : lines;
    if (singleView || w1 <= 0 || ww <= 0) {
        // One unwrapped line: single view, or indents that leave no room
        // (nothing is ever dropped).
        lines.clear();
        inStep.reset();
        s = 0;
        addSingleLine();
    } else if (const int lastTab = lastTabItem(); parseLine(p, s == 0 ? w1 : ww, lastTab, into, work)) {
        while (!(inStep && inStep->at(p, items)) && parseLine(p, ww, lastTab, into, work)) {
        }
    } else if (s == 0) {
        FTLine& empty = into.emplace_back(this, 1);
        if (!items.empty())
            empty.addObject(items.front()->clone());
        empty.computeDecent();
    }
    // Lines of other heights, or more or fewer of them, are placed on the
    // pages anew.
    const bool sameShape = inStep && inStep->put(fresh);
    if (!sameShape)
        clearProxies(-1);
    const int firstNew = s;
    const int lastNew = firstNew + int(inStep ? fresh.size() : lines.size() - size_t(s)) - 1;

    // Grown a line at a time the list would keep up to twice the room its
    // lines take, in each of a long letter's thousands of paragraphs.
    if (lines.capacity() > lines.size() + lines.size() / 8)
        lines.shrink_to_fit();
    int n = int(lines.size());
    for (int i = 0; i < n; ++i)
        lines[size_t(i)].setLineType(n == 1 ? 4 : i == 0 ? 1 : i == n - 1 ? 3 : 2);
    // The lines kept were trimmed when they were composed.
    for (int i = std::max(firstNew, 0); i <= lastNew && i < n; ++i)
        lines[size_t(i)].trim(pa->alignment);
    if (!sameShape)
        computeHeight();
    characterInsertionPoint = -1;
    hintUsable = true;
    changePending = false;
    unchangedTail = getLength();
    return work;
}

int FTParagraph::usableHint() const
{
    return hintUsable && !changePending ? characterInsertionPoint : -1;
}

bool FTParagraph::keptLinesReadTheirItems(int count) const
{
    if (!composedFrom || !composedFrom->items)
        return true;
    size_t end = 0;
    for (int i = 0; i < count && i < int(lines.size()); ++i)
        end = std::max(end, lines[size_t(i)].stretchEnd());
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

bool FTParagraph::parseLine(int& position, double width, int lastTab, std::vector<FTLine>& into, CompositionWork& work)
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
    addLine(into, position, a, b, endItem, endOffset);
    position = e + 1;
    return true;
}

int FTParagraph::findEndPosition(int a, int b, int& endItem, int& endOffset, double x)
{
    const auto& start = items[size_t(a)];
    double w = restWidth(*start, b, x);
    int n = int(items.size());
    if (w < x) {
        for (int i = a + 1; i < n; ++i) {
            const int measured = i - a + 1;
            const auto& item = items[size_t(i)];
            double wi = w + wholeWidth(*item, x - w, w);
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
                const int before = item->getStartPosition() - 1;
                const bool blankBefore = before >= 1 && isSpace(Characters(items).at(before));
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
        tabs.x = restWidth(*start, b, room);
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
            tabs.x += wholeWidth(*item, room - tabs.x, 0);
        }
    }
}

int FTParagraph::trimEndPosition(int start, int e)
{
    Characters t(items);
    const int n = getLength();
    if (e >= n || e < 1)
        return e;
    if (t.at(e + 1) == U'\0')
        return e;
    char32_t atEnd = t.at(e);
    if (pa->alignment == 1 && isSpace(atEnd)) {
        if (atEnd == U'\t')
            return e;
        int k = e;
        while (k < n && isSpace(t.at(k + 1)))
            ++k;
        return k >= n ? e : k;
    }
    for (int k = e; k >= start; --k) {
        if (!isSpace(t.at(k)))
            continue;
        if (pa->alignment == 3) {
            int m = k - 1;
            while (m >= start && isSpace(t.at(m)))
                --m;
            return m >= start ? m : k;
        }
        return k;
    }
    return e;
}

void FTParagraph::addLine(std::vector<FTLine>& into, int paragraphOffset, int a, int b, int endItem, int endOffset)
{
    FTLine& line = into.emplace_back(this, paragraphOffset);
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
    // Lines tile the paragraph in order: the first from startLine on that
    // reaches the offset is found by halves (a long paragraph has
    // thousands, and the caret asks at every keystroke).
    const auto from = lines.begin() + std::clamp(startLine, 0, n);
    const auto found = std::partition_point(from, lines.end(), [&](const FTLine& l) {
        return l.getParagraphOffset() - 1 + l.getLength() < offset;
    });
    if (found != lines.end() && found->getParagraphOffset() - 1 <= offset) {
        const int i = int(found - lines.begin());
        const int l = found->getParagraphOffset();
        line = i;
        if (offset == l - 1 + found->getLength() && bias && i + 1 < n)
            line = i + 1;
        offsetInLine = offset - (l - 1);
        return;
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
    // One pass over the list: each slice cleared on its own would search it
    // again, quadratic in a long paragraph that short pages cut into
    // thousands of slices.
    const auto gone = std::stable_partition(proxies.begin(), proxies.end(), [page](const FTParagraphProxyPtr& s) {
        return page >= 0 && s->getAbsolutePage() < page;
    });
    const std::vector<FTParagraphProxyPtr> slices(gone, proxies.end());
    proxies.erase(gone, proxies.end());
    for (const auto& slice : slices)
        slice->leavePage();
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

