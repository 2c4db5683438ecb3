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

FTLine::FTLine(FTHost* parent, FTParagraph* p, int offset)
    : parentControl(parent), paragraph(p), id(FTUtilities::getNewId()), paragraphOffset(offset)
{
}

void FTLine::addObject(const FTObjectPtr& item)
{
    addItem(Item{item});
}

void FTLine::addSpan(const FTObjectPtr& run, int first, int last)
{
    addItem(Item{run, first, last});
}

void FTLine::addItem(Item item)
{
    // An empty first item gives way to what follows it.
    if (items.size() == 1 && isEmptyItem(items[0], true)) {
        items.clear();
        length = 0;
    }
    // A span's run is the paragraph's, where the paragraph placed it.
    if (!item.first) {
        item.object->setParagraph(paragraph);
        item.object->setPosition(paragraphOffset + length);
    }
    length += lengthOf(item);
    items.push_back(std::move(item));
}

FTObject::Span FTLine::spanOf(const Item& item, int start)
{
    if (!item.first)
        return item.object->wholeSpan();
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

void FTLine::stringsAhead(double top, double bottom, std::vector<Graphics::StringAhead>& strings) const
{
    if (drawn)
        return;
    for (const Item& item : items)
        if (auto* run = dynamic_cast<FTStyleRun*>(item.object.get()))
            strings.push_back(Graphics::StringAhead{run->font(), run->look().bold, run->look().italic, textOf(item), top, bottom});
}

bool FTLine::isEmptyItem(const Item& item, bool lengthOnly)
{
    if (!item.first)
        return item.object->isEmpty(lengthOnly);
    return lengthOf(item) <= 0 || (!lengthOnly && textOf(item).trimmed().isEmpty());
}

const FTCompactText& FTLine::runTextOf(const Item& item, size_t& from, size_t& to)
{
    const FTCompactText& text = static_cast<const FTStyleRun&>(*item.object).text();
    from = item.first ? size_t(item.first - 1) : 0;
    to = item.first ? std::min(size_t(item.last), text.size()) : text.size();
    return text;
}

double FTLine::getBeforeSpace() const
{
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
    for (const auto& [item, first, last] : items) {
        if (item->kind() == FTObject::Kind::StyleRun)
            runDescent = std::max(runDescent, item->getDescent(1.0));
        else if (item->kind() == FTObject::Kind::Picture)
            tallest = std::max(tallest, static_cast<FTPicture&>(*item).shownHeight());
    }
    for (const auto& [item, first, last] : items)
        if (item->kind() == FTObject::Kind::Picture)
            static_cast<FTPicture&>(*item).setDescent(runDescent != 0 ? runDescent : tallest * 0.05);
}

FTObject& FTLine::ownItem(size_t index)
{
    // Held elsewhere too (a whole item is shared with its paragraph): the
    // line takes a copy before it changes it.
    Item& item = items[index];
    if (item.first || item.object.use_count() > 1) {
        auto copy = item.first ? item.object->cloneSpan(item.first, item.last) : item.object->clone();
        copy->setParagraph(paragraph);
        item = Item{std::move(copy)};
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
    const FTObject& item = *items[index].object;
    if (item.kind() == FTObject::Kind::Tab) {
        if (item.hasLines())
            ownItem(index).clearLines();
        return false;
    }
    if (item.kind() != FTObject::Kind::StyleRun || !item.hasLines())
        return false;
    size_t from = 0, to = 0;
    const FTCompactText& text = runTextOf(items[index], from, to);
    if (from >= to || text[from] != U' ')
        return from < to;
    size_t k = firstNotBlank(text, from, to);
    if (k == FTCompactText::npos) {
        ownItem(index).clearLines();
        return false;
    }
    splitOffBlanks(index, from, k, to, true);
    return true;
}

bool FTLine::handleTrailingSpaces(size_t index)
{
    const FTObject& item = *items[index].object;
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
    const FTCompactText& text = runTextOf(items[index], from, to);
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
    const FTObjectPtr run = items[index].object;
    const int first = int(from) + 1, split = int(cut) + 1, last = int(to);
    auto blanks = leading ? run->cloneSpan(first, split - 1) : run->cloneSpan(split, last);
    blanks->clearLines();
    blanks->setParagraph(paragraph);
    items[index] = leading ? Item{run, split, last} : Item{run, first, split - 1};
    items.insert(items.begin() + long(index) + (leading ? 0 : 1), Item{std::move(blanks)});
}

void FTLine::trim(int value)
{
    alignment = uint8_t(value);
    for (size_t i = 0; i < items.size(); ++i)
        if (handleLeadingSpaces(i))
            break;
    for (size_t i = items.size(); i-- > 0;)
        if (handleTrailingSpaces(i))
            break;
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
    for (const Item& item : items) {
        if (!item.first)
            item.object->setPosition(p);
        p += lengthOf(item);
    }
}

double FTLine::getAscent(double scale)
{
    // Kept at scale 1, where layout asks (as the width); at another scale
    // the items keep theirs.
    if (scale == 1.0 && ascent >= 0)
        return ascent;
    double a = 0;
    for (const auto& [item, first, last] : items)
        a = std::max(a, item->getAscent(scale));
    if (scale == 1.0)
        ascent = a;
    return a;
}

double FTLine::getHeight(double scale)
{
    double h = scale == 1.0 ? height : -1;
    if (h < 0) {
        h = 0;
        for (const auto& [item, first, last] : items)
            h = std::max(h, item->getHeight(scale));
        if (scale == 1.0)
            height = h;
    }
    return h * paragraph->getLineSpacing();
}

double FTLine::getDescent(double scale)
{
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
    for (const Item& item : items)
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
    for (const Item& item : items) {
        int end = before + lengthOf(item);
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

FTObject& FTLine::itemEndingAtOrAfter(int offset) const
{
    if (items.empty())
        throw OutOfBoundsException(QStringLiteral("FTLine has no items"));
    int sum = 0;
    for (const Item& item : items) {
        sum += lengthOf(item);
        if (sum >= offset)
            return *item.object;
    }
    return *items[0].object;
}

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
    if (mid > n)
        mid = (lineType == 3 || lineType == 4) ? n + 1 : n;
    return mid;
}

FTObjectPtr FTLine::getItem(int index) const
{
    if (index < 0 || index >= int(items.size()))
        throw OutOfBoundsException(QStringLiteral("FTLine.getItem: %1").arg(index));
    const Item& item = items[size_t(index)];
    if (!item.first)
        return item.object;
    int start = paragraphOffset;
    for (int i = 0; i < index; ++i)
        start += lengthOf(items[size_t(i)]);
    auto copy = item.object->cloneSpan(item.first, item.last);
    copy->setParagraph(paragraph);
    copy->setPosition(start);
    return copy;
}

FTObject* FTLine::getItemFromOffset(int position) const
{
    int start = paragraphOffset;
    for (const Item& item : items) {
        const FTObject::Span span = spanOf(item, start);
        if (span.start <= position && position <= span.end)
            return item.object.get();
        start += lengthOf(item);
    }
    return nullptr;
}

int FTLine::countLeadingBlanks() const
{
    int blanks = 0;
    for (const Item& item : items) {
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
    for (const Item& item : items)
        text += textOf(item);
    return text;
}

QString FTLine::dump() const
{
    double scale = parentControl ? parentControl->getDisplayScale() : 1.0;
    QString text;
    for (const Item& item : items) {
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
    for (int i = 0; i < getItemCount(); ++i)
        getItem(i)->dump(lines);
}

bool FTLine::hasTabs() const
{
    return std::any_of(items.begin(), items.end(), [](const Item& i) { return i.object->kind() == FTObject::Kind::Tab; });
}

bool FTLine::isEmpty(bool flag) const
{
    if (length == 0)
        return true;
    return std::all_of(items.begin(), items.end(), [flag](const Item& i) { return isEmptyItem(i, flag); });
}

bool FTLine::containsPicture(int pictureId) const
{
    return std::any_of(items.begin(), items.end(), [pictureId](const Item& i) { return i.object->getId() == pictureId; });
}

