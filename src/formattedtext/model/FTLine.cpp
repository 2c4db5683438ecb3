#include "formattedtext/model/FTLine.h"
#include "framework/core/TextFunctions.h"

#include "formattedtext/model/FTHost.h"
#include "formattedtext/model/FTNumeric.h"
#include "formattedtext/model/FTPicture.h"
#include "formattedtext/model/FTStyleRun.h"
#include "formattedtext/model/FTUtilities.h"
#include "framework/core/RuntimeException.h"

#include <algorithm>
#include <cmath>

FTLine::FTLine(FTHost* parent, FTParagraph* p, int offset, double spacing)
    : FTBase(parent), paragraph(p), id(FTUtilities::getNewId()), paragraphOffset(offset)
{
    setLineSpacing(spacing);
}

void FTLine::addObject(const FTObjectPtr& item)
{
    // An empty first item gives way to what follows it.
    if (items.size() == 1 && items[0]->isEmpty(true)) {
        items.clear();
        length = 0;
    }
    item->setParagraph(paragraph);
    item->setPosition(paragraphOffset + length);
    items.push_back(item);
    length += item->getLength();
}

void FTLine::setLineType(int type, double before, double after)
{
    lineType = uint8_t(type);
    beforeSpace = before;
    afterSpace = after;
}

void FTLine::computeDecent()
{
    // In points at scale 1: the layout is the same at every zoom.
    double runDescent = 0, tallest = 0;
    for (const auto& item : items) {
        if (item->kind() == FTObject::Kind::StyleRun)
            runDescent = std::max(runDescent, item->getDescent(1.0));
        else if (item->kind() == FTObject::Kind::Picture)
            tallest = std::max(tallest, static_cast<FTPicture&>(*item).shownHeight());
    }
    for (const auto& item : items)
        if (item->kind() == FTObject::Kind::Picture)
            static_cast<FTPicture&>(*item).setDescent(runDescent != 0 ? runDescent : tallest * 0.05);
}

FTObject& FTLine::ownItem(size_t index)
{
    // Held elsewhere too (a whole item is shared with its paragraph): the
    // line takes a copy before it changes it.
    if (items[index].use_count() > 1) {
        auto copy = items[index]->clone();
        copy->setParagraph(paragraph);
        items[index] = std::move(copy);
    }
    return *items[index];
}

bool FTLine::handleLeadingSpaces(size_t index)
{
    const FTObject& item = *items[index];
    if (item.kind() == FTObject::Kind::Tab) {
        if (item.hasLines())
            ownItem(index).clearLines();
        return false;
    }
    if (item.kind() != FTObject::Kind::StyleRun || !item.hasLines())
        return false;
    const FTCompactText& text = static_cast<const FTStyleRun&>(item).text();
    if (text.empty() || text[0] != U' ')
        return !text.empty();
    size_t k = text.findFirstNot(U' ');
    if (k == FTCompactText::npos) {
        ownItem(index).clearLines();
        return false;
    }
    auto& run = static_cast<FTStyleRun&>(ownItem(index));
    auto blanks = run.cloneRun();
    blanks->deleteRight(int(k));
    blanks->clearLines();
    blanks->setParagraph(paragraph);
    run.deleteLeft(int(k) + 1);
    items.insert(items.begin() + long(index), blanks);
    return true;
}

bool FTLine::handleTrailingSpaces(size_t index)
{
    const FTObject& item = *items[index];
    if (item.kind() == FTObject::Kind::Picture)
        return false;
    if (item.kind() != FTObject::Kind::StyleRun) {
        if (item.hasLines())
            ownItem(index).clearLines();
        return false;
    }
    if (!item.hasLines())
        return true;
    const FTCompactText& text = static_cast<const FTStyleRun&>(item).text();
    if (text.empty() || text[text.size() - 1] != U' ')
        return true;
    size_t k = text.findLastNot(U' ');
    if (k == FTCompactText::npos) {
        ownItem(index).clearLines();
        return false;
    }
    auto& run = static_cast<FTStyleRun&>(ownItem(index));
    auto blanks = run.cloneRun();
    blanks->deleteLeft(int(k) + 2);
    blanks->clearLines();
    blanks->setParagraph(paragraph);
    run.deleteRight(int(k) + 1);
    items.insert(items.begin() + long(index) + 1, blanks);
    return true;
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
    // A continuation line keeps the blanks it starts with (lines tile their
    // paragraph); except under right alignment they are not shown.
    hiddenLeadingBlanks = 0;
    if (lineType != 1 && lineType != 4 && alignment != 3)
        hiddenLeadingBlanks = countLeadingBlanks();
    updateLinePositions();
}

void FTLine::updateLinePositions()
{
    int p = paragraphOffset;
    for (const auto& item : items) {
        item->setPosition(p);
        p += item->getLength();
    }
}

double FTLine::getAscent(double scale)
{
    if (ascent < 0 || scale != ascentScale) {
        ascentScale = scale;
        ascent = 0;
        for (const auto& item : items)
            ascent = std::max(ascent, item->getAscent(scale));
    }
    return ascent;
}

double FTLine::getHeight(double scale)
{
    if (height < 0 || scale != heightScale) {
        heightScale = scale;
        height = 0;
        for (const auto& item : items)
            height = std::max(height, item->getHeight(scale));
    }
    return height * lineSpacing;
}

double FTLine::getDescent(double scale)
{
    return std::max(getHeight(scale) - getAscent(scale), 0.0);
}

double FTLine::getLineHeight(bool withBeforeSpace, double scale)
{
    double h = getHeight(scale);
    if (withBeforeSpace)
        h += FTUtilities::scaleInches(beforeSpace, scale, 72);
    return h + FTUtilities::scaleInches(afterSpace, scale, 72);
}

double FTLine::getWidth(double scale)
{
    if (scale == 1.0 && width >= 0)
        return width;
    double w = 0;
    for (const auto& item : items)
        w += item->getWidth(scale, w);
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
    for (const auto& item : items) {
        int end = before + item->getLength();
        if (end >= offset) {
            w += item->getWidth(1, offset - before, scale, w);
            break;
        }
        w += item->getWidth(scale, w);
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
    for (const auto& item : items) {
        sum += item->getLength();
        if (sum >= offset)
            return *item;
    }
    return *items[0];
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
    return items[size_t(index)];
}

FTObject* FTLine::getItemFromOffset(int position) const
{
    for (const auto& item : items)
        if (item->getStartPosition() <= position && position <= item->getEndPosition())
            return item.get();
    return nullptr;
}

int FTLine::countLeadingBlanks() const
{
    int blanks = 0;
    for (const auto& item : items) {
        if (item->kind() == FTObject::Kind::StyleRun) {
            const FTCompactText& text = static_cast<const FTStyleRun&>(*item).text();
            size_t k = text.findFirstNot(U' ');
            if (k != FTCompactText::npos)
                return blanks + int(k);
            blanks += int(text.size());
            continue;
        }
        const QString text = item->getText(false);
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
    for (const auto& item : items)
        text += item->getText(false);
    return text;
}

QString FTLine::dump() const
{
    double scale = parentControl ? parentControl->getDisplayScale() : 1.0;
    QString text;
    for (const auto& item : items) {
        if (item->kind() == FTObject::Kind::Tab)
            text += QStringLiteral("<tab-%1>").arg(item->getWidth(scale, 0));
        else if (item->kind() == FTObject::Kind::Picture)
            text += QStringLiteral("<picture>");
        else
            text += item->getText(false);
    }
    return text;
}

void FTLine::dumpRuns(QStringList& lines) const
{
    lines << QStringLiteral("Paragraph offset: %1").arg(paragraphOffset) << QString();
    for (const auto& item : items)
        item->dump(lines);
}

bool FTLine::hasTabs() const
{
    return std::any_of(items.begin(), items.end(), [](const FTObjectPtr& i) { return i->kind() == FTObject::Kind::Tab; });
}

bool FTLine::isEmpty(bool flag) const
{
    if (length == 0)
        return true;
    return std::all_of(items.begin(), items.end(), [flag](const FTObjectPtr& i) { return i->isEmpty(flag); });
}

bool FTLine::containsPicture(int pictureId) const
{
    return std::any_of(items.begin(), items.end(), [pictureId](const FTObjectPtr& i) { return i->getId() == pictureId; });
}

