/*
 * Holds the objects on one line of a paragraph and answers for its size, offsets and text. While
 * its items follow each other in the paragraph's list, the line keeps just a start index, a count
 * and the spans of the first and last item; ownedItems() turns this into a list of its own when
 * that no longer fits or an item must change. Spans count characters from 1, both ends included,
 * and a first of 0 stands for the whole object. Height and width at scale 1 are kept once measured
 * and append() does not clear them, so they hold only for a line already filled.
 */
#include "formattedtext/model/FTLine.h"
#include "framework/core/TextFunctions.h"

#include "formattedtext/model/FTHost.h"
#include "formattedtext/model/FTNumeric.h"
#include "formattedtext/model/FTParagraph.h"
#include "formattedtext/model/FTPicture.h"
#include "formattedtext/model/FTStyleRun.h"
#include "formattedtext/model/FTUtilities.h"
#include "framework/core/RuntimeException.h"

#include <algorithm>
#include <cmath>

// A long letter holds tens of thousands of lines (see the members).
static_assert(sizeof(FTLine) == 64);

FTLine::FTLine(FTParagraph* p, int offset) : paragraph(p), id(FTUtilities::getNewId()), paragraphOffset(offset)
{
}

FTHost* FTLine::getParentControl() const
{
    return paragraph->getLinesControl();
}

void FTLine::addItem(int index, int first, int last)
{
    append(paragraph->getLineItems()[size_t(index)], index, first, last);
}

void FTLine::addObject(const FTObjectPtr& item)
{
    append(item, -1, 0, 0);
}

void FTLine::append(const FTObjectPtr& object, int index, int first, int last)
{
    dropEmptyFirstItem();
    // A span's run is the paragraph's, where the paragraph placed it.
    if (!first) {
        object->setParagraph(paragraph);
        object->setPosition(paragraphOffset + length);
    }
    length += first ? last - first + 1 : object->getLength();
    if (!stretchTakes(index, first)) {
        ownedItems().push_back(Owned{object, first, last});
        return;
    }
    // Items 4 (characters 6 to 10 of 10), 5 (whole) and 6 (characters 1 to 3) fit one stretch:
    // stretchStart 4, stretchCount 3, head 6 to 10 and tailLast 3. A whole last item leaves
    // tailLast at 0.
    if (stretchCount == 0) {
        stretchStart = index;
        headFirst = first;
        headLast = last;
    } else {
        tailLast = last;
    }
    ++stretchCount;
}

bool FTLine::stretchTakes(int index, int first) const
{
    if (ownsItems() || index < 0)
        return false;
    if (stretchCount == 0)
        return true;
    // The next item of the list, and only the first item starts inside
    // and only the last ends inside.
    const Item tail = itemAt(size_t(stretchCount) - 1);
    // The first item may start inside its object but has to reach the object's end before another
    // can follow, because itemAt() reports what lies between the first and the last item as whole.
    const bool tailWhole = !tail.first || (stretchCount == 1 && tail.last == tail.object->getLength());
    return index == stretchStart + int(stretchCount) && first <= 1 && tailWhole && stretchCount < stretchLimit;
}

void FTLine::dropEmptyFirstItem()
{
    // An empty first item gives way to what follows it.
    if (itemCount() != 1 || !isEmptyItem(itemAt(0), true))
        return;
    if (rare)
        rare->owned = {};
    stretchCount = 0;
    headFirst = headLast = tailLast = 0;
    length = 0;
}

// shift counts characters of the paragraph, itemShift entries of its item list, and cutShift the
// characters by which spans inside the object cut move.
void FTLine::moveAlong(int shift, int itemShift, const FTObject* cut, int cutShift)
{
    paragraphOffset += shift;
    stretchStart += itemShift;
    if (!cut || cutShift == 0)
        return;
    if (rare)
        for (Owned& item : rare->owned)
            if (item.object.get() == cut && item.first) {
                item.first += cutShift;
                item.last += cutShift;
            }
    // stretchStart has moved already, so the paragraph's list must hold its new items by now. Only
    // the first item of a stretch can start inside its object, so the tail needs no shift.
    if (stretchCount && headFirst && paragraph->getLineItems()[size_t(stretchStart)].get() == cut) {
        headFirst += cutShift;
        headLast += cutShift;
    }
}

FTLine::Item FTLine::itemAt(size_t index) const
{
    if (ownsItems()) {
        const Owned& item = rare->owned[index];
        return Item{item.object.get(), item.first, item.last};
    }
    FTObject* object = heldAt(index).get();
    // A stretch of one item lies in the head fields alone; tailLast matters from the second item
    // on.
    if (index == 0)
        return Item{object, headFirst, headLast};
    if (index + 1 == size_t(stretchCount) && tailLast)
        return Item{object, 1, tailLast};
    return Item{object};
}

const FTObjectPtr& FTLine::heldAt(size_t index) const
{
    return ownsItems() ? rare->owned[index].object : paragraph->getLineItems()[size_t(stretchStart) + index];
}

std::vector<FTLine::Owned>& FTLine::ownedItems()
{
    if (!ownsItems()) {
        // Room for the blanks a trim splits off, the one item a list is
        // made to take besides copies.
        std::vector<Owned> list;
        list.reserve(itemCount() + 1);
        for (size_t i = 0; i < itemCount(); ++i) {
            const Item item = itemAt(i);
            list.push_back(Owned{heldAt(i), item.first, item.last});
        }
        // Stored only when complete, since itemAt() and heldAt() read the stretch until
        // ownsItems() turns true.
        rareRecord().owned = std::move(list);
    }
    return rare->owned;
}

FTLine::Rare& FTLine::rareRecord()
{
    if (!rare)
        rare = std::make_unique<Rare>();
    return *rare;
}

FTObject::Span FTLine::spanOf(const Item& item, int start)
{
    if (!item.first)
        return item.object->wholeSpan();
    // Both ends are included: characters 6 to 10 placed at 20 cover 20 to 24.
    return FTObject::Span{item.first, item.last, start, start + lengthOf(item) - 1};
}

double FTLine::widthOf(const Item& item, double scale, double x)
{
    return item.first ? item.object->getWidth(item.first, item.last, scale, x) : item.object->getWidth(scale, x);
}

QString FTLine::textOf(const Item& item)
{
    return item.first ? item.object->getText(item.first, item.last) : item.object->getText(false);
}

double FTLine::baselineDrop(bool withBeforeSpace, double scale)
{
    double drop = getAscent(scale);
    if (withBeforeSpace)
        drop += FTUtilities::scaleInches(getBeforeSpace(), scale, 72);
    return drop;
}

void FTLine::stringsAhead(double top, bool withBeforeSpace, double scale, std::vector<Graphics::StringAhead>& strings)
{
    if (rare && rare->drawn)
        return;
    const double baseline = top + baselineDrop(withBeforeSpace, scale);
    for (const Item item : items())
        if (auto* run = dynamic_cast<FTStyleRun*>(item.object))
            strings.push_back(Graphics::StringAhead{run->font(), run->look().bold, run->look().italic, textOf(item),
                                                    baseline, scale * run->getFontSize()});
}

bool FTLine::isEmptyItem(const Item& item, bool lengthOnly)
{
    if (!item.first)
        return item.object->isEmpty(lengthOnly);
    return lengthOf(item) <= 0 || (!lengthOnly && textOf(item).trimmed().isEmpty());
}

// The cast is unchecked, so callers first make sure that the item is a style run. The span turns
// into a half-open range counted from 0: characters 6 to 10 give from = 5 and to = 10.
const FTCompactText& FTLine::runTextOf(const Item& item, size_t& from, size_t& to)
{
    const FTCompactText& text = static_cast<const FTStyleRun&>(*item.object).text();
    from = item.first ? size_t(item.first - 1) : 0;
    to = item.first ? std::min(size_t(item.last), text.size()) : text.size();
    return text;
}

double FTLine::getBeforeSpace() const
{
    // Types 1 and 4 begin a paragraph, 3 and 4 end one; a line of type 4 is its paragraph's only
    // line and gets the space on both sides.
    return lineType == 1 || lineType == 4 ? paragraph->getBeforeParagraphSpace() : 0;
}

double FTLine::getAfterSpace() const
{
    return lineType == 3 || lineType == 4 ? paragraph->getAfterParagraphSpace() : 0;
}

void FTLine::computeDecent()
{
    // In points at scale 1: the layout is the same at every zoom.
    double runDescent = 0, tallest = 0;
    for (const auto& [item, first, last] : items()) {
        if (item->kind() == FTObject::Kind::StyleRun)
            runDescent = std::max(runDescent, item->getDescent(1.0));
        else if (item->kind() == FTObject::Kind::Picture)
            tallest = std::max(tallest, static_cast<FTPicture&>(*item).shownHeight());
    }
    // Needs a second pass, since a run may stand after a picture. Where no run gives a descent, a
    // tallest picture of 40 leads to 40 * 0.05 = 2 for the pictures of the line.
    for (const auto& [item, first, last] : items())
        if (item->kind() == FTObject::Kind::Picture)
            static_cast<FTPicture&>(*item).setDescent(runDescent != 0 ? runDescent : tallest * 0.05);
}

FTObject& FTLine::ownItem(size_t index)
{
    // Held elsewhere too (a whole item is shared with its paragraph): the
    // line takes a copy before it changes it.
    Owned& item = ownedItems()[index];
    // An item taken over from the stretch is held by the paragraph as well, so it is copied here.
    // A span's copy has just its own characters and is stored as a whole item.
    if (item.first || item.object.use_count() > 1) {
        auto copy = item.first ? item.object->cloneSpan(item.first, item.last) : item.object->clone();
        copy->setParagraph(paragraph);
        item = Owned{std::move(copy)};
    }
    return *item.object;
}

namespace {
// The first and the last character of text[from, to) that is not a blank;
// npos when there is none.
size_t firstNotBlank(const FTCompactText& text, size_t from, size_t to)
{
    for (size_t i = from; i < to; ++i)
        if (text[i] != U' ')
            return i;
    return FTCompactText::npos;
}

size_t lastNotBlank(const FTCompactText& text, size_t from, size_t to)
{
    for (size_t i = to; i-- > from;)
        if (text[i] != U' ')
            return i;
    return FTCompactText::npos;
}
} // namespace

bool FTLine::handleLeadingSpaces(size_t index)
{
    const FTObject& item = *itemAt(index).object;
    if (item.kind() == FTObject::Kind::Tab) {
        if (item.hasLines())
            ownItem(index).clearLines();
        return false;
    }
    if (item.kind() != FTObject::Kind::StyleRun || !item.hasLines())
        return false;
    size_t from = 0, to = 0;
    const FTCompactText& text = runTextOf(itemAt(index), from, to);
    if (from >= to || text[from] != U' ')
        return from < to;
    size_t k = firstNotBlank(text, from, to);
    // Blanks alone lose their lines as one item, and false sends trim() on to the next item, where
    // the leading blanks may continue.
    if (k == FTCompactText::npos) {
        ownItem(index).clearLines();
        return false;
    }
    splitOffBlanks(index, from, k, to, true);
    return true;
}

bool FTLine::handleTrailingSpaces(size_t index)
{
    const FTObject& item = *itemAt(index).object;
    if (item.kind() == FTObject::Kind::Picture)
        return false;
    if (item.kind() != FTObject::Kind::StyleRun) {
        if (item.hasLines())
            ownItem(index).clearLines();
        return false;
    }
    if (!item.hasLines())
        return true;
    size_t from = 0, to = 0;
    const FTCompactText& text = runTextOf(itemAt(index), from, to);
    if (from >= to || text[to - 1] != U' ')
        return true;
    size_t k = lastNotBlank(text, from, to);
    if (k == FTCompactText::npos) {
        ownItem(index).clearLines();
        return false;
    }
    splitOffBlanks(index, from, k + 1, to, false);
    return true;
}

void FTLine::splitOffBlanks(size_t index, size_t from, size_t cut, size_t to, bool leading)
{
    // The text stays a span of the item's run; only the blanks, a few
    // characters without the lines, are a run of their own.
    std::vector<Owned>& list = ownedItems();
    // Held by a pointer of its own, because the entry it comes from is overwritten below.
    const FTObjectPtr run = list[index].object;
    // Two blanks and abc (from 0, cut 2, to 5) become blanks 1 to 2 and text 3 to 5; abc and two
    // blanks, with cut 3, become text 1 to 3 and blanks 4 to 5. The number of characters stays the
    // same, so length is left alone.
    const int first = int(from) + 1, split = int(cut) + 1, last = int(to);
    auto blanks = leading ? run->cloneSpan(first, split - 1) : run->cloneSpan(split, last);
    blanks->clearLines();
    blanks->setParagraph(paragraph);
    list[index] = leading ? Owned{run, split, last} : Owned{run, first, split - 1};
    list.insert(list.begin() + long(index) + (leading ? 0 : 1), Owned{std::move(blanks)});
}

void FTLine::trim(int value)
{
    alignment = uint8_t(value);
    // Each walk ends at the item it splits, so the entry inserted there does not upset its index.
    for (size_t i = 0; i < itemCount(); ++i)
        if (handleLeadingSpaces(i))
            break;
    for (size_t i = itemCount(); i-- > 0;)
        if (handleTrailingSpaces(i))
            break;
    // Has to come last: the blanks split off are items of their own that still need their
    // position.
    updateLinePositions();
}

int FTLine::getHiddenLeadingBlanks() const
{
    // A continuation line keeps the blanks it starts with (lines tile their
    // paragraph); except under right alignment they are not shown. Counted
    // when asked: few lines start with a blank, and only drawing and the
    // caret ask.
    if (lineType == 1 || lineType == 4 || alignment == 3)
        return 0;
    return countLeadingBlanks();
}

void FTLine::updateLinePositions()
{
    int p = paragraphOffset;
    for (const Item item : items()) {
        if (!item.first)
            item.object->setPosition(p);
        p += lengthOf(item);
    }
}

double FTLine::getAscent(double scale)
{
    // Not kept, unlike the height and the width: asked for only where a
    // line is drawn or its baseline placed, and a line of 64 bytes, not 72,
    // saves half a megabyte in a long letter. A run's ascent is its font's,
    // which the measurer keeps.
    double a = 0;
    for (const auto& [item, first, last] : items())
        a = std::max(a, item->getAscent(scale));
    return a;
}

double FTLine::getHeight(double scale)
{
    // The kept height leaves out the line spacing, which is multiplied in on return, so a changed
    // spacing needs no new measuring.
    double h = scale == 1.0 ? height : -1;
    if (h < 0) {
        h = 0;
        for (const auto& [item, first, last] : items())
            h = std::max(h, item->getHeight(scale));
        if (scale == 1.0)
            height = h;
    }
    return h * paragraph->getLineSpacing();
}

double FTLine::getDescent(double scale)
{
    // The spacing is in the height but not in the ascent, so extra spacing falls below the
    // baseline: a height of 12 at spacing 1.5 gives 18, and an ascent of 9 leaves 9.
    return std::max(getHeight(scale) - getAscent(scale), 0.0);
}

double FTLine::getLineHeight(bool withBeforeSpace, double scale)
{
    double h = getHeight(scale);
    if (withBeforeSpace)
        h += FTUtilities::scaleInches(getBeforeSpace(), scale, 72);
    return h + FTUtilities::scaleInches(getAfterSpace(), scale, 72);
}

double FTLine::getWidth(double scale)
{
    if (scale == 1.0 && width >= 0)
        return width;
    double w = 0;
    // Each item is told the width in front of it, so the items have to be measured in order.
    for (const Item item : items())
        w += widthOf(item, scale, w);
    if (scale == 1.0)
        width = w;
    return w;
}

double FTLine::getOffsetWidth(int offset, double scale)
{
    if (offset <= 0)
        return 0;
    offset = std::min(offset, length);
    double w = 0;
    int before = 0;
    for (const Item item : items()) {
        int end = before + lengthOf(item);
        // The item the offset falls in is measured in part: with whole items of 4 and 6
        // characters, offset 7 takes the first entirely and characters 1 to 3 of the second.
        if (end >= offset) {
            const int first = item.first ? item.first : 1;
            w += item.object->getWidth(first, first + offset - before - 1, scale, w);
            break;
        }
        w += widthOf(item, scale, w);
        before = end;
    }
    return w;
}

double FTLine::getOffsetAscent(int offset, double scale)
{
    return itemEndingAtOrAfter(offset).getAscent(scale);
}

double FTLine::getOffsetDecent(int offset, double scale)
{
    return itemEndingAtOrAfter(offset).getDescent(scale);
}

// An offset on a border belongs to the item before it: with items of 4 and 6 characters, offset 4
// gives the first and 5 the second. An offset past the line's end falls back to the first item.
FTObject& FTLine::itemEndingAtOrAfter(int offset) const
{
    if (itemCount() == 0)
        throw OutOfBoundsException(QStringLiteral("FTLine has no items"));
    int sum = 0;
    for (const Item item : items()) {
        sum += lengthOf(item);
        if (sum >= offset)
            return *item.object;
    }
    return *itemAt(0).object;
}

// Halves the range down to the last offset whose width is not beyond x, then steps on when x lies
// in the right half of the next character. With characters 10 wide, x = 26 stops at offset 2
// (width 20) and returns 3, as 6 is at least 5; x = 24 returns 2. An x below 0 gives -1.
int FTLine::findOffset(double x, double scale)
{
    int n = length;
    int high = n, low = 0;
    int mid = RoundToInt32(n / 2.0);
    while (high >= low) {
        double w = std::floor(getOffsetWidth(mid, scale));
        if (x < w)
            high = mid - 1;
        else if (x == w)
            break;
        else
            low = mid + 1;
        mid = RoundToInt32((high + low) / 2.0);
    }
    if (high < mid)
        mid = high;
    if (mid >= 0) {
        double w0 = getOffsetWidth(mid, scale), w1 = getOffsetWidth(mid + 1, scale);
        if (x - w0 >= (w1 - w0) / 2)
            ++mid;
    } else if (x >= 0) {
        mid = 0;
    }
    // From the line's full width on there is no next character to measure, so the step above leads
    // to n + 1. That is kept on a paragraph's last line, as the place past its end, and cut to n
    // on other lines.
    if (mid > n)
        mid = (lineType == 3 || lineType == 4) ? n + 1 : n;
    return mid;
}

// A whole item is returned as it is held, so changing it changes the line; a span comes back as a
// copy placed where it stands in the paragraph.
FTObjectPtr FTLine::getItem(int index) const
{
    if (index < 0 || index >= getItemCount())
        throw OutOfBoundsException(QStringLiteral("FTLine.getItem: %1").arg(index));
    const Item item = itemAt(size_t(index));
    if (!item.first)
        return heldAt(size_t(index));
    int start = paragraphOffset;
    for (int i = 0; i < index; ++i)
        start += lengthOf(itemAt(size_t(i)));
    auto copy = item.object->cloneSpan(item.first, item.last);
    copy->setParagraph(paragraph);
    copy->setPosition(start);
    return copy;
}

FTObject* FTLine::getItemFromOffset(int position) const
{
    int start = paragraphOffset;
    for (const Item item : items()) {
        const FTObject::Span span = spanOf(item, start);
        if (span.start <= position && position <= span.end)
            return item.object;
        start += lengthOf(item);
    }
    return nullptr;
}

// Counts on across items: a run of two blanks followed by a run that starts with one blank gives
// 3.
int FTLine::countLeadingBlanks() const
{
    int blanks = 0;
    for (const Item item : items()) {
        if (item.object->kind() == FTObject::Kind::StyleRun) {
            size_t from = 0, to = 0;
            const FTCompactText& text = runTextOf(item, from, to);
            size_t k = firstNotBlank(text, from, to);
            if (k != FTCompactText::npos)
                return blanks + int(k - from);
            blanks += int(to - from);
            continue;
        }
        const QString text = item.object->getText(false);
        int k = 0;
        while (k < text.size() && text.at(k) == QLatin1Char(' '))
            ++k;
        if (k < text.size())
            return blanks + k;
        blanks += k;
    }
    return 0; // nothing but blanks
}

QString FTLine::getText() const
{
    QString text;
    for (const Item item : items())
        text += textOf(item);
    return text;
}

QString FTLine::dump() const
{
    FTHost* control = getParentControl();
    double scale = control ? control->getDisplayScale() : 1.0;
    QString text;
    for (const Item item : items()) {
        if (item.object->kind() == FTObject::Kind::Tab)
            text += QStringLiteral("<tab-%1>").arg(item.object->getWidth(scale, 0));
        else if (item.object->kind() == FTObject::Kind::Picture)
            text += QStringLiteral("<picture>");
        else
            text += textOf(item);
    }
    return text;
}

void FTLine::dumpRuns(QStringList& lines) const
{
    lines << QStringLiteral("Paragraph offset: %1").arg(paragraphOffset) << QString();
    // getItem() cuts spans out of their runs, so a run that goes on to other lines shows only this
    // line's part.
    for (int i = 0; i < getItemCount(); ++i)
        getItem(i)->dump(lines);
}

bool FTLine::hasTabs() const
{
    return std::ranges::any_of(items(), [](const Item& i) { return i.object->kind() == FTObject::Kind::Tab; });
}

bool FTLine::isEmpty(bool flag) const
{
    if (length == 0)
        return true;
    // flag is passed on as lengthOnly: when it is set, a span of blanks counts as content; when it
    // is not, such a span counts as empty.
    return std::ranges::all_of(items(), [flag](const Item& i) { return isEmptyItem(i, flag); });
}

bool FTLine::containsPicture(int pictureId) const
{
    return std::ranges::any_of(items(), [pictureId](const Item& i) { return i.object->getId() == pictureId; });
}
