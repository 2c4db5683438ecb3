/*
 * Holds a paragraph as an ordered list of items (style runs, tabs, pictures, markers) with its
 * attributes and tab stops, and edits it by character positions that count from 1. An edit turns a
 * position into an item index and an offset in that item, splits a run where needed, and changes
 * the list through putItem(), putItems(), replaceItem() or eraseItems(), which first keep the old
 * list for lines already composed from it. Lookups read the start positions stored in the items,
 * so updatePositions() has to run after a change and before the next lookup. Length, text and word
 * count are cached, and are worked out again on demand once reset() or makeDirty() has dropped
 * them. optimizeParagraph() tidies the list by joining runs of the same style and removing empty
 * ones that serve no purpose.
 */
#include "formattedtext/model/FTParagraph.h"

#include "formattedtext/model/FTDocument.h"
#include "formattedtext/model/FTHost.h"
#include "formattedtext/model/FTMarker.h"
#include "formattedtext/model/FTNumeric.h"
#include "formattedtext/model/FTParagraphStyle.h"
#include "formattedtext/model/FTPicture.h"
#include "formattedtext/model/FTStyleRun.h"
#include "formattedtext/model/FTTab.h"
#include "framework/core/RuntimeException.h"

#include <algorithm>
#include <atomic>
#include <iterator>

namespace {
const Color white = Color::RGB(0xFF, 0xFF, 0xFF);

// A null item is simply not a run, so callers may pass a neighbour that doesn't exist; isPicture()
// and isTab() answer the same way.
bool isRun(const FTObjectPtr& item)
{
    return item && item->kind() == FTObject::Kind::StyleRun;
}

// The cast is unchecked: call it only after isRun() has said yes for the same item.
FTStyleRun& asRun(const FTObjectPtr& item)
{
    return static_cast<FTStyleRun&>(*item);
}

bool isPicture(const FTObjectPtr& item)
{
    return item && item->kind() == FTObject::Kind::Picture;
}

bool isTab(const FTObjectPtr& item)
{
    return item && item->kind() == FTObject::Kind::Tab;
}
} // namespace

// Gives the paragraph a new revision number and reports the replaced one to the document.
void FTParagraph::revise()
{
    // One counter serves all paragraphs, so two of them never share a number. The first number
    // handed out is 1, which leaves 0 to mean that there is nothing to report. Relaxed order is
    // enough because only uniqueness counts.
    static std::atomic<uint64_t> last{0};
    const uint64_t was = revision;
    revision = last.fetch_add(1, std::memory_order_relaxed) + 1;
    if (doc && was != 0)
        doc->noteReplaced(was);
}

FTParagraph::FTParagraph(FTHost* parent, int index, FTDocument* document, bool withRun) : FTBase(parent)
{
    revise();
    // Left aligned, single spaced, on white.
    static const FTUtilities::ParagraphAttributes* const plain =
        FTUtilities::keptAttributes({.alignment = 1, .lineSpacing = 1.0, .backgroundColor = white});
    pa = plain;
    // A null document leaves doc as the base constructor set it.
    if (document)
        doc = document;
    setAbsoluteIndex(index);
    id = FTUtilities::getNewId();
    if (withRun)
        putItem(int(items.size()), std::make_shared<FTStyleRun>(parent, true));
}

FTParagraph::FTParagraph(FTHost* parent, int index, int paragraphStyle, FTDocument* document)
    : FTParagraph(parent, index, document, true)
{
    setParagraphStyle(paragraphStyle, true);
    makeDirty();
}

FTParagraph::FTParagraph(FTHost* parent, int index, FTParagraph& source, FTDocument* document, bool withRun)
    : FTParagraph(parent, index, document ? document : source.doc, withRun)
{
    // The attributes are the source's; the paragraph style still gives its
    // empty run the style's look.
    if (withRun)
        setParagraphStyle(source.getParagraphStyle(), true);
    // Has to follow setParagraphStyle(), whose spacing and margins it replaces with the source's
    // own. Passing false keeps the style from being applied a second time.
    copyParagraphStyle(source, false);
    makeDirty();
}

FTParagraph::FTParagraph(FTHost* parent, int index, FTParagraph& source, FTDocument* document)
    : FTParagraph(parent, index, source, document, true)
{
}

// Leaves the item list empty for a caller that fills it itself, as clone() does; a starting run
// would otherwise stand in front of the copied items.
FTParagraph::FTParagraph(FTHost* parent, int index, FTParagraph& source, FTDocument* document, WithoutItems)
    : FTParagraph(parent, index, source, document, false)
{
}

// Makes a deep copy: each item is cloned, so an edit of the copy leaves this paragraph's items
// alone. The copy has index -1 until it is given a place.
std::shared_ptr<FTParagraph> FTParagraph::clone()
{
    auto copy = std::make_shared<FTParagraph>(parentControl, -1, *this, doc, WithoutItems{});
    FTBase::copy(*copy);
    for (const auto& item : items)
        copy->putItem(int(copy->items.size()), item->clone());
    copy->makeDirty();
    return copy;
}

// Copies the characters from start to end, both included. With length 10, clone(3, 7) deletes 8 to
// 10 and then 1 to 2, which leaves five characters.
std::shared_ptr<FTParagraph> FTParagraph::clone(int start, int end)
{
    auto copy = clone();
    int n = getLength();
    // The tail goes first: cutting the head first would move the later characters down, and end
    // would no longer point at the right one.
    if (end < n)
        copy->deleteSegment(end + 1, n);
    if (start > 1)
        copy->deleteSegment(0, start - 1);
    copy->optimizeParagraph();
    copy->makeDirty();
    return copy;
}

void FTParagraph::clear()
{
    clearItems(-1);
    clearProxies(-1);
    clearLines(-1);
}

// lastKept is the index of the last item to stay, so -1 empties the list. The cached length isn't
// touched here; getLeftOvers(), for one, calls makeDirty() afterwards.
void FTParagraph::clearItems(int lastKept)
{
    textCaches.reset();
    if (lastKept < int(items.size()) - 1)
        eraseItems(std::max(lastKept + 1, 0), int(items.size()));
}

// Works like clearItems(), with -1 for no lines at all. Only then is composedFrom let go, since
// lines that stay may still need the items and control they were composed from.
void FTParagraph::clearLines(int lastKept)
{
    if (lastKept < 0) {
        std::vector<FTLine>().swap(lines); // the room goes too
        composedFrom.reset();
    } else if (lastKept < int(lines.size()) - 1)
        lines.erase(lines.begin() + lastKept + 1, lines.end());
}

void FTParagraph::clearTabStops()
{
    if (tabStops.empty())
        return;
    tabStops.clear();
    // Has getTabStops() merge the document's default stops in again at its next call.
    addDefaultTabStops = true;
    makeDirty();
}

void FTParagraph::clearMisspelledIndicators()
{
    forAllRuns([](FTStyleRun& r) { r.changeMisspelledWord(false); });
    makeDirty();
}

// Moves the paragraph to another control and takes that control's document, writing the fields of
// the items directly. setParent() instead goes through the setParent() of the base and of each
// item.
void FTParagraph::changeParent(FTHost* parent)
{
    if (!parent)
        throw NilObjectException(QStringLiteral("FTParagraph.changeParent: no control"));
    // Must come before parentControl is replaced, because it records the old control for the lines
    // composed with it.
    keepLinesControl(parent);
    parentControl = parent;
    doc = parent->getDoc();
    for (const auto& item : items) {
        item->parentControl = parent;
        item->doc = doc;
    }
}

void FTParagraph::setParent(FTHost* parent)
{
    keepLinesControl(parent);
    FTBase::setParent(parent);
    for (const auto& item : items)
        item->setParent(parent);
}

void FTParagraph::setDocument(FTDocument* document)
{
    doc = document;
    for (const auto& item : items)
        item->doc = document;
}

void FTParagraph::setParagraphAttributes(const FTUtilities::ParagraphAttributes& value)
{
    // No limits and no dirty mark: undo restores attributes and marks
    // itself.
    pa = FTUtilities::keptAttributes(value);
    revise();
}

// Default stops are left out because they belong to the document. A format read here and given
// back to setFormat() therefore compares equal and changes nothing.
FTUtilities::ParagraphFormat FTParagraph::getFormat() const
{
    FTUtilities::ParagraphFormat format{.attributes = *pa, .tabStops = {}};
    for (const auto& stop : tabStops)
        if (!stop->isDefault())
            format.tabStops.push_back({stop->getTabType(), stop->getTabStop()});
    return format;
}

// An equal format returns before the dirty mark, so setting the same format again causes no new
// layout.
void FTParagraph::setFormat(const FTUtilities::ParagraphFormat& format)
{
    if (getFormat() == format)
        return;
    pa = FTUtilities::keptAttributes(format.attributes);
    tabStops.clear();
    tabStops.reserve(format.tabStops.size());
    for (const auto& stop : format.tabStops)
        tabStops.push_back(std::make_shared<FTTabStop>(parentControl, stop.type, stop.position, false));
    addDefaultTabStops = true;
    makeDirty();
}

// The values pass through the setters and are limited there: an alignment outside 1 to 3 becomes
// 1, a negative margin 0. An undefined background leaves the present colour in place.
void FTParagraph::updateSettings(const FTParagraphStyle& style)
{
    setAfterSpace(style.afterSpace.get());
    setFirstIndent(style.firstIndent.get());
    setAlignment(style.alignment.get());
    setBeforeSpace(style.beforeSpace.get());
    setLeftMargin(style.leftMargin.get());
    setLineSpacing(style.lineSpacing.get());
    setRightMargin(style.rightMargin.get());
    if (style.backgroundColor.isDefined())
        setBackgroundColor(style.backgroundColor.get());
}

// Corrects margins that together leave no width for text, first by giving up those that matter
// least for the alignment.
void FTParagraph::verifyAttibutes()
{
    double w = doc ? doc->getMarginWidth() : 6.5;
    if (pa->leftMargin + pa->rightMargin < w)
        return;
    changeAttributes([w](FTUtilities::ParagraphAttributes& a) {
        if (a.alignment == 1)
            a.rightMargin = 0;
        else if (a.alignment == 2)
            a.leftMargin = a.rightMargin = 0;
        else if (a.alignment == 3)
            a.leftMargin = 0;
        // Second step, for when one margin alone is too wide. With a width of 6.5 and alignment 1,
        // margins 3 and 4 become 3 and 0 and stay so; margins 7 and 1 become 7 and 0, still too
        // wide, so both end at 0.
        if (a.leftMargin + a.rightMargin >= w)
            a.leftMargin = a.rightMargin = 0;
    });
    reset();
}

bool FTParagraph::hasTabs() const
{
    return std::any_of(items.begin(), items.end(), [](const FTObjectPtr& i) { return isTab(i); });
}

void FTParagraph::setAfterSpace(double inches)
{
    changeAttributes([&](FTUtilities::ParagraphAttributes& a) { a.afterSpace = inches; });
    makeDirty();
}

void FTParagraph::setBeforeSpace(double inches)
{
    changeAttributes([&](FTUtilities::ParagraphAttributes& a) { a.beforeSpace = inches; });
    makeDirty();
}

// An alignment outside 1 to 3 is stored as 1, so code that reads it needs no check of its own.
void FTParagraph::setAlignment(int alignment)
{
    changeAttributes([&](FTUtilities::ParagraphAttributes& a) { a.alignment = (alignment >= 1 && alignment <= 3) ? alignment : 1; });
    makeDirty();
}

void FTParagraph::setBackgroundColor()
{
    changeAttributes([&](FTUtilities::ParagraphAttributes& a) { a.backgroundColor = white; });
}

// Doesn't call makeDirty(), unlike the setters for spacing and indent, so the cached length and
// text stay in place.
void FTParagraph::setBackgroundColor(const Color& color)
{
    changeAttributes([&](FTUtilities::ParagraphAttributes& a) { a.backgroundColor = color; });
}

void FTParagraph::setFirstIndent(double inches)
{
    changeAttributes([&](FTUtilities::ParagraphAttributes& a) { a.firstIndent = inches; });
    makeDirty();
}

// A negative margin is stored as 0.
void FTParagraph::setLeftMargin(double inches)
{
    changeAttributes([&](FTUtilities::ParagraphAttributes& a) { a.leftMargin = std::max(inches, 0.0); });
    // In single view mode the margin is stored without a dirty mark. A paragraph that has no
    // control is marked.
    if (!parentControl || !parentControl->isSingleViewMode())
        makeDirty();
}

void FTParagraph::setRightMargin(double inches)
{
    changeAttributes([&](FTUtilities::ParagraphAttributes& a) { a.rightMargin = std::max(inches, 0.0); });
    if (!parentControl || !parentControl->isSingleViewMode())
        makeDirty();
}

// Zero or a negative multiple would leave lines without height, so either is stored as 1.0.
void FTParagraph::setLineSpacing(double multiple)
{
    changeAttributes([&](FTUtilities::ParagraphAttributes& a) { a.lineSpacing = multiple <= 0 ? 1.0 : multiple; });
    makeDirty();
}

// Stores the style id even when the document has no such style, or when there is no document; the
// other attributes then stay as they are. The setters called below each mark the paragraph dirty,
// so after a style change hintUsable is off.
void FTParagraph::setParagraphStyle(int styleId, bool applyToItems)
{
    changeAttributes([&](FTUtilities::ParagraphAttributes& a) { a.paragraphStyle = styleId; });
    FTDocument* d = doc;
    std::shared_ptr<FTParagraphStyle> style = d ? d->getParagraphStyle(styleId) : nullptr;
    if (!style)
        return;
    if (applyToItems)
        for (const auto& item : items)
            item->updateWithStyle(style.get());
    setBeforeSpace(style->beforeSpace.get());
    setAfterSpace(style->afterSpace.get());
    setLineSpacing(style->lineSpacing.get());
    // From here on, a value the style leaves undefined falls back to a fixed default: alignment 1,
    // and no indent or margins. Whatever the paragraph had before is overwritten.
    setAlignment(style->alignment.valueOr(1));
    setFirstIndent(style->firstIndent.valueOr(0));
    setLeftMargin(style->leftMargin.valueOr(0));
    setRightMargin(style->rightMargin.valueOr(0));
    makeDirty();
}

// Takes over the source's attributes whole and clones its tab stops, so that the two paragraphs
// share no stop object. With applyStyle false it sets no dirty mark, and the caller does so.
void FTParagraph::copyParagraphStyle(FTParagraph& source, bool applyStyle)
{
    if (applyStyle)
        setParagraphStyle(source.getParagraphStyle(), false);
    pa = source.pa;
    tabStops.clear();
    for (const auto& stop : source.tabStops)
        tabStops.push_back(stop->clone());
}

// Copies into run the look of the text at offset; an offset of 0 or less reads the first item. If
// no item holds the offset, or the item there isn't a run, run is left as it was.
void FTParagraph::copyStyleAtOffset(int offset, FTStyleRun& run)
{
    int index = 0, inItem = 0;
    if (offset <= 0)
        index = 0;
    else
        findRunItem(offset, index, inItem);
    if (index < 0 || index >= int(items.size()))
        return;
    if (isRun(items[size_t(index)]))
        asRun(items[size_t(index)]).copyStyleData(run);
}

// Marks the paragraph for a new layout, tells the document, drops the caches and takes a new
// revision number.
void FTParagraph::makeDirty()
{
    // The first call on a clean paragraph starts a fresh record of the change. A further call
    // finds changePending set and turns hintUsable off, so the hint holds for a single change and
    // not for several made since the last clean state.
    if (!dirty) {
        characterInsertionPoint = -1;
        hintUsable = true;
        changePending = false;
    }
    if (changePending)
        hintUsable = false;
    changePending = true;
    if (doc)
        doc->setDirtyParagraph(absoluteIndex);
    reset();
    revise();
    dirty = true;
    positionsChanged = true;
}

// Sets the caches to -1, which means unknown, so getLength() and getWordCount() count again. It
// sets no dirty mark and doesn't flag the positions; makeDirty() and deleteSegment() do the latter
// themselves.
void FTParagraph::reset()
{
    for (const auto& item : items)
        item->reset();
    wordCountCache = -1;
    length = -1;
    textCaches.reset();
}

// Leaves the flag alone when the control doesn't check spelling while typing. An empty paragraph
// has nothing to check, so its flag is cleared.
void FTParagraph::makeSpellingDirty()
{
    if (parentControl && parentControl->SpellCheckWhileTyping)
        spellingDirty = getLength() > 0;
}

void FTParagraph::spellCheckParagraph(bool update)
{
    if (getLength() <= 0)
        return;
    // Cleared before the early returns below, so a paragraph of spaces alone isn't offered for
    // checking again until it changes.
    spellingDirty = false;
    QString text = getText(false);
    if (text.trimmed().isEmpty() || !parentControl)
        return;
    for (const auto& item : items)
        if (isRun(item))
            asRun(item).changeMisspelledWord(false);
    auto ranges = parentControl->callSpellCheckParagraph(text);
    if (ranges.empty())
        return;
    // The checker gives a start and a count, while changeMisspelledWord() is given a first and a
    // last position: start 5 with count 4 becomes 5 to 8.
    for (const auto& [start, count] : ranges)
        changeMisspelledWord(start, start + count - 1, true);
    optimizeParagraph();
    makeDirty();
    if (update)
        parentControl->update(true, true);
}

void FTParagraph::updateData()
{
    if (!parentControl || !parentControl->AllowBackgroundUpdates)
        return;
    for (const auto& item : items)
        if (isPicture(item))
            static_cast<FTPicture&>(*item).updateData(false);
}

void FTParagraph::notifyChangeScale()
{
    for (const auto& item : items)
        item->callScaleChanged();
}

// Gives null for an index out of range instead of throwing; getPosition() relies on this to raise
// its own error.
FTObjectPtr FTParagraph::getItem(int index) const
{
    if (index < 0 || index >= int(items.size()))
        return nullptr;
    return items[size_t(index)];
}

int FTParagraph::getLength()
{
    if (length == -1) {
        length = 0;
        for (const auto& item : items)
            length += item->getLength();
    }
    return length;
}

// Appends an item, joining it to the last run when both have the same style. An item may also be
// dropped without notice: see the two early returns.
void FTParagraph::addObject(const FTObjectPtr& item)
{
    if (!item)
        throw NilObjectException(QStringLiteral("FTParagraph.addObject: no item"));
    // Once the list has two items, an empty one adds nothing and is skipped. Markers are let
    // through, since they count even without length.
    if (items.size() >= 2 && item->getLength() < 1 && item->kind() != FTObject::Kind::Marker)
        return;
    if (isPicture(item) && parentControl && !parentControl->AllowPictures)
        return;
    length = -1;
    textCaches.reset();
    if (isRun(item))
        asRun(item).removeLineEndings();
    // Here the passed item never enters the list: only its text is taken over, so a caller mustn't
    // expect to find the same object in the paragraph.
    if (!items.empty() && isRun(items.back()) && isRun(item) && asRun(items.back()).isSameStyle(asRun(item))) {
        asRun(items.back()).appendText(item->getText(false));
        return;
    }
    addObjectFast(item);
    makeDirty();
    makeSpellingDirty();
}

// Appends as it is, with no joining, picture check or dirty mark. The caller takes care of those.
void FTParagraph::addObjectFast(const FTObjectPtr& item)
{
    putItem(int(items.size()), item);
}

void FTParagraph::addObjects(const std::vector<FTObjectPtr>& newItems)
{
    length = -1;
    for (const auto& item : newItems)
        addObject(item);
    // makeDirty() has to come first: it sets positionsChanged, without which
    // updatePositions(false) could return at once.
    makeDirty();
    updatePositions(false);
}

void FTParagraph::addParagraph(FTParagraph& other)
{
    // The list is copied so that adding a paragraph to itself doesn't walk a list that is growing.
    // The items aren't cloned: those put in here now name this paragraph as theirs, although the
    // other still lists them.
    auto moved = other.items;
    for (const auto& item : moved)
        addObject(item);
    updatePositions(false);
    makeDirty();
}

// Carriage returns and line feeds are removed, as a paragraph holds no line endings. Tabs become
// items of their own, so the text "a", tab, "b" is added as separate pieces.
void FTParagraph::addText(const QString& text)
{
    QString cleaned = text;
    cleaned.remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
    auto run = std::make_shared<FTStyleRun>(parentControl, cleaned, true);
    if (doc)
        run->updateWithStyle(doc->getParagraphStyle(pa->paragraphStyle).get());
    for (const auto& piece : run->splitOnTabs())
        addObject(piece);
}

// Gives -1 for an empty list and items.size() for a position past the end, so a caller must check
// both before using the result as an index. A position before the first item gives 0.
int FTParagraph::findItem(int position, bool includeEmpty) const
{
    if (items.empty())
        return -1;
    if (items.back()->getEndPosition() < position)
        return int(items.size());
    return lastItemHolding(position, includeEmpty);
}

int FTParagraph::findItemReverse(int position, bool includeEmpty) const
{
    if (items.empty())
        return -1;
    if (position < items.front()->getStartPosition())
        return 0;
    return lastItemHolding(position, includeEmpty);
}

// Needs current positions in the items. The result 0 can also mean that no item holds the
// position, so a caller that must know checks the range of the item, as findRunItem() does.
int FTParagraph::lastItemHolding(int position, bool includeEmpty) const
{
    // Items stand in position order: the search starts at the last item
    // that starts at most one past the position (an empty item there ends
    // at it) and goes back over the empty items before the one holding it,
    // rather than through a long paragraph's list for every line.
    int i = int(std::partition_point(items.begin(), items.end(),
                                     [&](const FTObjectPtr& item) { return item->getStartPosition() <= position + 1; })
                - items.begin())
        - 1;
    // Take "abc" at 1 to 3, an empty run starting at 4, and "de" at 4 to 5. For position 3 the
    // search starts at "de", which begins too late; the empty run is the answer if includeEmpty is
    // set, otherwise the walk goes on to "abc".
    for (; i >= 0; --i) {
        const auto& item = items[size_t(i)];
        if (includeEmpty && item->getLength() == 0 && item->getEndPosition() == position)
            return i;
        if (item->getStartPosition() <= position && item->getEndPosition() >= position)
            return i;
        // Every earlier item ends before this one starts.
        if (item->getLength() > 0 && item->getStartPosition() <= position)
            break;
    }
    return 0;
}

// Finds the item of whatever kind that holds a position, and the offset in it counted from 1. With
// "abc" and "de", position 5 gives index 1 and offset 2. A position of 0 or less gives 0 and 0;
// one that no item holds gives -1 and -1.
void FTParagraph::findRunItem(int position, int& index, int& offset) const
{
    if (position <= 0) {
        index = 0;
        offset = 0;
        return;
    }
    index = -1;
    offset = -1;
    // A lone empty item holds no character, so each position above 0 counts as not found.
    if (items.size() == 1 && items[0]->getLength() == 0)
        return;
    // The first item holding the position: the one whose characters hold
    // it (an empty item holds none).
    const int i = lastItemHolding(position, false);
    const auto& item = items.empty() ? nullptr : items[size_t(i)];
    if (item && item->getStartPosition() <= position && item->getEndPosition() >= position) {
        index = i;
        offset = position - item->getStartPosition() + 1;
    }
}

// Unlike findRunItem(), a position of 0 isn't a special case: with a first item starting at 1 it
// gives index 0 and offset 0.
void FTParagraph::getIndexOffsetFromPosition(int position, int& index, int& offset) const
{
    index = findItem(position, false);
    if (items.empty() || index >= int(items.size())) {
        index = -1;
        offset = -1;
        return;
    }
    offset = position - items[size_t(index)]->getStartPosition() + 1;
}

// Makes an item begin at the position and returns its index. With a single run "hello", position 3
// gives "he" and "llo" and returns 1. At offset 1 the item already begins there and isn't split.
// If no item holds the position, the number of items is returned.
int FTParagraph::findAndSplitSegment(int position)
{
    updatePositions(false);
    int index = 0, offset = 0;
    findRunItem(position, index, offset);
    if (index < 0)
        return int(items.size());
    if (offset > 1 && isRun(items[size_t(index)])) {
        splitItem(index, offset);
        return index + 1;
    }
    return index;
}

// Gives the first item that ends at or after the position, whether or not it is a picture, or the
// number of items if there is none.
int FTParagraph::findPictureItem(int position) const
{
    for (int i = 0; i < int(items.size()); ++i)
        if (items[size_t(i)]->getEndPosition() >= position)
            return i;
    return int(items.size());
}

// Finds the picture under a point by where each was last drawn.
FTPicture* FTParagraph::findPictureItem(int x, int y) const
{
    double scale = parentControl ? parentControl->getDisplayScale() : 1.0;
    bool pageView = !parentControl || parentControl->isPageViewMode();
    for (const auto& item : items) {
        if (!isPicture(item))
            continue;
        auto& picture = static_cast<FTPicture&>(*item);
        int page = 0, drawnX = 0, drawnY = 0;
        picture.getLastDrawnCoordinates(page, drawnX, drawnY);
        // Outside page view the drawn coordinates don't allow for scrolling, so the display
        // position is taken off. parentControl can't be null here, because without one pageView is
        // true.
        if (!pageView) {
            drawnX -= parentControl->getXDisplayPosition();
            drawnY -= parentControl->getYDisplayPosition();
        }
        int dx = x - drawnX;
        // The drawn y is the bottom edge, so the height is taken off to reach the top. A picture
        // of height 50 drawn at 200 begins at 150, and a point at 160 lies 10 into it.
        int dy = FTNumeric::toInt32(y - (drawnY - picture.getHeight(scale)));
        if (picture.isPointWithin(dx, dy))
            return &picture;
    }
    return nullptr;
}

bool FTParagraph::hasLineId(int lineId) const
{
    for (const auto& slice : proxies)
        if (auto line = getLine(slice->getLineStart()); line && line->getId() == lineId)
            return true;
    return false;
}

// Compares addresses, whereas containsPicture() compares ids, so a different object with the same
// id is found there but not here. Gives -1 if the picture isn't in the list.
int FTParagraph::findOffsetOfPicture(const FTPicture* picture) const
{
    for (const auto& item : items)
        if (item.get() == picture)
            return item->getStartPosition();
    return -1;
}

bool FTParagraph::containsPicture(const FTPicture* picture) const
{
    if (!picture)
        return false;
    return std::any_of(items.begin(), items.end(), [picture](const FTObjectPtr& i) { return i->getId() == picture->getId(); });
}

void FTParagraph::checkPictureSizes()
{
    if (!doc)
        return;
    int maxWidth = FTNumeric::toInt32(FTUtilities::scaleInches(doc->getMarginWidth(), 1, 72));
    int maxHeight = FTNumeric::toInt32(FTUtilities::scaleInches(doc->getMarginHeight(), 1, 72));
    for (const auto& item : items) {
        if (!isPicture(item))
            continue;
        auto& picture = static_cast<FTPicture&>(*item);
        int w = 0, h = 0;
        picture.getCurrentSize(w, h);
        // One side too large is enough. A picture that fits in both directions isn't touched, so
        // its size isn't set again without need.
        if (w > maxWidth || h > maxHeight) {
            picture.checkDimensions(w, h, maxWidth, maxHeight, true);
            picture.setPictureSize(w, h);
        }
    }
}

void FTParagraph::deselectResizePictures()
{
    for (const auto& item : items)
        if (isPicture(item) && static_cast<FTPicture&>(*item).isResizeMode())
            static_cast<FTPicture&>(*item).setResizeMode(false);
}

FTPicture* FTParagraph::hasResizeModePicture() const
{
    for (const auto& item : items)
        if (isPicture(item) && static_cast<FTPicture&>(*item).isResizeMode())
            return static_cast<FTPicture*>(item.get());
    return nullptr;
}

bool FTParagraph::isOffsetPicture(int position) const
{
    // findItem() can answer -1 or the number of items, and both mean that there is no picture.
    int i = findItem(position, false);
    if (i < 0 || i >= int(items.size()))
        return false;
    return isPicture(items[size_t(i)]);
}

// Numbers the items from 1, each starting after the characters of those before it: lengths 3, 0
// and 2 give starts 1, 4 and 4. An empty item thus shares its start with its follower. Use force
// when the list was changed without positionsChanged being set, as splitItem() does.
void FTParagraph::updatePositions(bool force)
{
    if (!force && !positionsChanged)
        return;
    int p = 1;
    for (const auto& item : items) {
        item->setPosition(p);
        p += item->getLength();
    }
    positionsChanged = false;
}

// The reverse of findRunItem(): offset 2 in an item starting at 4 is position 5. An index without
// an item throws.
int FTParagraph::getPosition(int itemIndex, int offset) const
{
    auto item = getItem(itemIndex);
    if (!item)
        throw NilObjectException(QStringLiteral("FTParagraph.getPosition: no item %1").arg(itemIndex));
    return offset + item->getStartPosition() - 1;
}

// Two or more items count as content even when they are all empty. A single item counts if it is a
// run with text, a tab or a picture, but not if it is a marker.
bool FTParagraph::HasContent() const
{
    if (items.empty())
        return false;
    if (items.size() > 1)
        return true;
    const auto& item = items[0];
    if (isRun(item))
        return item->getLength() > 0;
    return isTab(item) || isPicture(item);
}

// Depends on the stops being in two blocks, own ones first. The search is by halves, so a default
// stop among the own ones would give a wrong end.
std::vector<std::shared_ptr<FTTabStop>>::iterator FTParagraph::endOfOwnTabStops()
{
    // The document's default stops, once merged, follow the paragraph's own.
    return std::partition_point(tabStops.begin(), tabStops.end(),
                                [](const std::shared_ptr<FTTabStop>& s) { return !s->isDefault(); });
}

void FTParagraph::addTabStop(int type, double position)
{
    // Takes a new revision number but sets no dirty mark; a caller that needs a new layout has to
    // ask for it.
    revise();
    // Merged defaults are taken off before the insertion, so that the own stops stay one sorted
    // block. getTabStops() puts the defaults back.
    tabStops.erase(endOfOwnTabStops(), tabStops.end());
    addDefaultTabStops = true;
    auto stop = std::make_shared<FTTabStop>(parentControl, type, position, false);
    // In position order; a stop at the position of others goes before them,
    // but never before the first.
    auto at = tabStops.empty() || position < tabStops.front()->getTabStop()
        ? tabStops.begin()
        : std::partition_point(tabStops.begin() + 1, tabStops.end(),
                               [&](const std::shared_ptr<FTTabStop>& s) { return s->getTabStop() < position; });
    tabStops.insert(at, stop);
}

void FTParagraph::setTabStops(int type, const std::vector<double>& positions)
{
    // This returns early when there are no stops, without a new revision number, so the call to
    // revise() below is needed even after it.
    clearTabStops();
    // As adding them one by one leaves them, at once: a stop added at the
    // position of others would move every later one along.
    revise();
    tabStops.reserve(positions.size());
    for (double position : positions)
        tabStops.push_back(std::make_shared<FTTabStop>(parentControl, type, position, false));
    std::stable_sort(tabStops.begin(), tabStops.end(),
                     [](const auto& a, const auto& b) { return a->getTabStop() < b->getTabStop(); });
    addDefaultTabStops = true;
}

// Lists the paragraph's own stops followed by the document's defaults that lie beyond them. With
// own stops at 1 and 2.2 and defaults at each half, the defaults join from 2.5 on. The merge is
// kept until addDefaultTabStops is set again.
const std::vector<std::shared_ptr<FTTabStop>>& FTParagraph::getTabStops()
{
    if (addDefaultTabStops) {
        // Defaults from an earlier merge go first, or they would be listed twice and the last of
        // them would be taken for an own stop below.
        tabStops.erase(std::remove_if(tabStops.begin(), tabStops.end(),
                                      [](const std::shared_ptr<FTTabStop>& s) { return s->isDefault(); }),
                       tabStops.end());
        // With no own stops the limit lies below any real position, so that no default is left
        // out.
        double last = tabStops.empty() ? -1e300 : tabStops.back()->getTabStop();
        if (doc)
            for (const auto& stop : doc->getDefaultTabStops())
                if (stop->getTabStop() > last)
                    tabStops.push_back(stop);
        addDefaultTabStops = false;
    }
    // The caller gets a reference to the member, so a later change of the stops shows through it
    // and makes iterators into it invalid.
    return tabStops;
}

// Gives the first stop strictly beyond x. Stops are multiplied by 72 for the comparison, but the
// result is in the stops' own unit. With own stops at 1 and 3, an x of 72 has already reached the
// first, so the answer is 3.
double FTParagraph::findTabStop(double x)
{
    // The stops getTabStops() lists, read in place: the paragraph's own,
    // then the document's defaults beyond the last of them. A copy of the
    // defaults in every paragraph would cost a long letter tens of
    // megabytes, and would not follow a change of the document's defaults.
    // Both lists are in position order: each is searched by halves, so that
    // a line of many tabs under many stops is laid out in time linear in
    // its tabs.
    const auto ownEnd = endOfOwnTabStops();
    const auto own = std::partition_point(tabStops.begin(), ownEnd,
                                          [&](const std::shared_ptr<FTTabStop>& s) { return s->getTabStop() * 72 <= x; });
    if (own != ownEnd)
        return (*own)->getTabStop();
    const double last = tabStops.begin() == ownEnd ? -1e300 : (*(ownEnd - 1))->getTabStop();
    // Without a document there are no defaults to look through, and 0 tells the caller that no
    // stop was found.
    if (!doc)
        return 0;
    const auto& defaults = doc->getDefaultTabStops();
    // Both tests hold for a first stretch of the sorted defaults and fail after it, as the search
    // by halves requires.
    const auto stop = std::partition_point(defaults.begin(), defaults.end(), [&](const std::shared_ptr<FTTabStop>& s) {
        return s->getTabStop() <= last || s->getTabStop() * 72 <= x;
    });
    // Past the last default, the margin width serves as the final stop.
    return stop != defaults.end() ? (*stop)->getTabStop() : doc->getMarginWidth();
}

std::shared_ptr<FTStyleRun> FTParagraph::newParagraphStyleRun()
{
    auto run = std::make_shared<FTStyleRun>(parentControl, true);
    if (doc)
        run->updateWithStyle(doc->getParagraphStyle(pa->paragraphStyle).get());
    return run;
}

// Puts text after the character at offset, with 0 for the start. Text normally joins the run found
// there; tabs, pictures and the edges of hyperlinks need a run of their own.
void FTParagraph::insertString(int offset, const QString& text)
{
    length = -1;
    if (items.empty())
        putItem(int(items.size()), std::make_shared<FTStyleRun>(parentControl, true));
    // Empty runs are included, so that one standing at the insertion point receives the text and
    // gives it its style.
    int i = findItem(offset, true);
    int ubound = int(items.size()) - 1;
    FTObjectPtr target;
    FTObjectPtr following;
    if (i > ubound) {
        target = items.back();
        i = ubound;
    } else {
        if (i < 0)
            i = 0;
        // A tab or picture can't take text, so the item after it is used, or a new empty run if it
        // is the last one.
        if (items[size_t(i)]->isMonolithic()) {
            ++i;
            if (i > ubound) {
                putItem(int(items.size()), std::make_shared<FTStyleRun>(parentControl, QString(), true));
                ubound = int(items.size()) - 1;
            }
        }
        target = items[size_t(i)];
        if (i < ubound)
            following = items[size_t(i) + 1];
    }
    // Reached, for example, between two tabs: the index has moved to the second one, and the new
    // run goes in at its place, which puts the text between them.
    if (isPicture(target) || isTab(target)) {
        auto run = std::make_shared<FTStyleRun>(parentControl, text, true);
        putItem(i, run);
        makeDirty();
        return;
    }
    if (isRun(target)) {
        auto& run = asRun(target);
        if (run.isHyperlink()) {
            int start = run.getStartPosition(), end = run.getEndPosition();
            // For a link at 5 to 8, offset 4 is in front of it, 5 to 7 are inside, and 8 is behind
            // it. Text inside falls through to insertText() and becomes part of the link.
            bool before = offset < start; // typed directly in front of the link
            bool inside = start <= offset && offset < end;
            if (before) {
                // Text typed directly before a link goes before it, without the link.
                auto plain = run.cloneRun();
                plain->ChangeHyperLink(QString(), plain->link().inNewWindow);
                plain->setText(text);
                putItem(i, plain);
                makeDirty();
                return;
            }
            if (!inside) {
                // Text behind the link takes the style of the run that follows, or, if no run
                // follows, the link's own style with the link removed.
                std::shared_ptr<FTStyleRun> follower;
                if (isRun(following)) {
                    follower = std::static_pointer_cast<FTStyleRun>(following);
                } else {
                    follower = run.cloneRun();
                    follower->ChangeHyperLink(QString(), follower->link().inNewWindow);
                }
                // If the next run is a link too, no plain style is at hand here, and the text goes
                // into the first link through insertText() below.
                if (!follower->isHyperlink()) {
                    auto piece = follower->cloneRun();
                    piece->setText(text);
                    putItem(i + 1, piece);
                    makeDirty();
                    return;
                }
            }
        }
    }
    target->insertText(offset, text);
    makeDirty();
}

// Places a tab after the character at offset, and behind it a run where further text can go.
void FTParagraph::insertTabCharacter(int offset)
{
    length = -1;
    if (items.empty())
        putItem(int(items.size()), newParagraphStyleRun());
    int i = findItem(offset, false);
    int ubound = int(items.size()) - 1;
    int a;
    FTObjectPtr neighbour;
    if (i > ubound) {
        neighbour = items.back();
        a = ubound + 1;
    } else {
        a = std::max(i, 0);
        if (items[size_t(a)]->isMonolithic())
            ++a;
        if (a > ubound) {
            neighbour = items.back();
            a = ubound + 1;
        } else {
            neighbour = items[size_t(a)];
        }
    }
    if (a <= ubound) {
        if (isPicture(neighbour)) {
            putItem(a, newParagraphStyleRun());
        } else if (isRun(neighbour)) {
            // The split point is the offset in the run of the first character after the tab. With
            // "hello" starting at 1 and offset 2 it is 3, which gives "he", tab, "llo". At the end
            // of the run nothing is split off, and the tab simply follows it.
            splitItem(a, offset - neighbour->getStartPosition() + 2);
            ++a;
        }
    }
    auto tab = std::make_shared<FTTab>(parentControl, true);
    a = std::min(a, int(items.size()));
    putItem(a, tab);
    auto run = newParagraphStyleRun();
    // Goes back from the tab to the nearest run and takes its look, so that typing goes on in the
    // same style. If there is none, the paragraph style's look remains.
    for (int k = a; k >= 0; --k) {
        if (isRun(items[size_t(k)])) {
            asRun(items[size_t(k)]).copyStyleData(*run);
            break;
        }
    }
    putItem(a + 1, run);
    makeDirty();
    makeSpellingDirty();
}

// index counts items, not characters, and is limited to the list, so a value that is too large
// appends.
void FTParagraph::insertObject(int index, const FTObjectPtr& item, bool refresh)
{
    if (isPicture(item) && parentControl && !parentControl->AllowPictures)
        return;
    index = std::clamp(index, 0, int(items.size()));
    putItem(index, item);
    if (refresh)
        updatePositions(false);
    makeDirty();
    makeSpellingDirty();
}

void FTParagraph::insertObjects(int offset, const std::vector<FTObjectPtr>& newItems)
{
    length = -1;
    // Gives -1 for a paragraph without items, and the new ones then go in at 0 with no split.
    int i = findItem(offset, true);
    // At the start, the items go before the first item even when that is
    // a tab or a picture (a paragraph split off before one begins so).
    int k = i >= 0 ? openInsertionSlot(offset < 1 ? 0 : slotAfterItem(i), offset) : 0;
    // All at once: put in one at a time, each would move the items
    // inserted before it, in time the square of their number.
    if (parentControl && !parentControl->AllowPictures) {
        std::vector<FTObjectPtr> allowed;
        allowed.reserve(newItems.size());
        std::copy_if(newItems.begin(), newItems.end(), std::back_inserter(allowed),
                     [](const FTObjectPtr& item) { return !isPicture(item); });
        putItems(k, allowed);
    } else {
        putItems(k, newItems);
    }
    // The list can still be empty here if there was nothing to insert or the pictures weren't
    // allowed. An empty run keeps a place for text.
    if (items.empty())
        putItem(int(items.size()), std::make_shared<FTStyleRun>(parentControl, true));
    makeDirty();
}

void FTParagraph::insertPicture(int offset, const std::shared_ptr<FTPicture>& picture)
{
    if (!picture || (parentControl && !parentControl->AllowPictures))
        return;
    length = -1;
    // An offset past the last character keeps this value and puts the picture at the end.
    int k = int(items.size());
    if (offset < 1)
        k = 0;
    else if (offset <= getLength())
        k = slotAfterItem(findItem(offset, false));
    // May split a run and move the slot one on, so the returned index must be used and not the one
    // passed in.
    k = openInsertionSlot(k, offset);
    putItem(k, picture);
    updatePositions(false);
    makeDirty();
}

// A tab or picture can't be split, so the slot is the one after it. For a run it is the run's own
// index, because openInsertionSlot() then splits the run there.
int FTParagraph::slotAfterItem(int index) const
{
    if (index < int(items.size()) && items[size_t(index)]->isMonolithic())
        ++index;
    return std::min(index, int(items.size()));
}

// Prepares the list for an insertion after offset and returns the index to insert at. A slot past
// the last item is returned as it is.
int FTParagraph::openInsertionSlot(int slot, int offset)
{
    int ubound = int(items.size()) - 1;
    FTObjectPtr neighbour;
    if (slot <= ubound)
        neighbour = items[size_t(slot)];
    else if (!items.empty())
        neighbour = items.back();
    if (isPicture(neighbour) || isTab(neighbour)) {
        // The empty run ends up behind what is inserted, because the slot returned is the run's
        // own. Text can then be typed between the new item and the tab or picture.
        putItem(slot, newParagraphStyleRun());
    } else if (neighbour && slot <= ubound) {
        // For a run starting at 1 and offset 0 this splits at 1: the first half is left empty, the
        // whole text moves to the second, and the insertion goes between them.
        splitItem(slot, offset - neighbour->getStartPosition() + 2);
        ++slot;
    }
    return slot;
}

void FTParagraph::insertPicture(int offset, const QImage& picture)
{
    insertPicture(offset, std::make_shared<FTPicture>(parentControl, picture, true, false));
}

// at is the offset, from 1, of the first character of the second half: "hello" split at 3 gives
// "he" and "llo". Split at 6 there is nothing for a second half, and the run stays whole.
void FTParagraph::splitItem(int index, int at)
{
    if (index < 0 || index >= int(items.size()))
        return;
    // This refers into the list itself, so it mustn't be used after putItem(), which can move the
    // list's storage.
    const auto& item = items[size_t(index)];
    // Only a run with text splits: an empty one (the paragraph a letter is
    // read into meets one at every paragraph) or a whole item (a tab, a
    // picture) leaves nothing to split off, and is not copied.
    if (item->getLength() > 0 && !item->isMonolithic()) {
        auto copy = item->clone();
        copy->deleteLeft(at);
        if (copy->getLength() > 0) {
            item->deleteRight(std::max(at - 1, 0));
            putItem(index + 1, copy);
        }
    }
    length = -1;
    // Forced, because putItem() doesn't set positionsChanged and callers look up positions right
    // after a split.
    updatePositions(true);
}

// Cuts the paragraph before position and returns what follows, for use in another paragraph:
// "hello" cut at 3 keeps "he" and returns "llo". Whole items after the cut are handed over as they
// are, not cloned.
std::vector<FTObjectPtr> FTParagraph::getLeftOvers(int position)
{
    updatePositions(false);
    std::vector<FTObjectPtr> result;
    int i = 0, k = 0;
    findRunItem(position, i, k);
    // Nothing lies behind the cut. The result is then one empty run, modelled on the last run if
    // there is one, so that the caller never gets an empty list; this paragraph isn't changed.
    if (i < 0 || position > getLength() || items.empty()) {
        if (!items.empty() && isRun(items.back())) {
            result.push_back(asRun(items.back()).cloneEmpty());
        } else {
            result.push_back(std::make_shared<FTStyleRun>(parentControl, true));
        }
        return result;
    }
    // A cut at the start hands over everything from the first character on.
    if (position <= 0)
        i = 0, k = 1;
    auto item = items[size_t(i)];
    if (isRun(item)) {
        // The cut falls exactly between two runs. An empty copy of the one before it goes first in
        // the result.
        if (k == 1 && i > 0 && isRun(items[size_t(i) - 1])) {
            result.push_back(asRun(items[size_t(i) - 1]).cloneEmpty());
        }
        auto tail = asRun(item).cloneRun();
        tail->deleteLeft(k);
        result.push_back(tail);
        asRun(item).deleteRight(k - 1);
        for (size_t j = size_t(i) + 1; j < items.size(); ++j)
            result.push_back(items[j]);
        // Runs after the later items have been copied to the result, which keeps them alive when
        // the list drops them.
        clearItems(i);
    } else {
        for (size_t j = size_t(i); j < items.size(); ++j)
            result.push_back(items[j]);
        // A tab or picture goes over whole. If it is the first item, the argument is -1 and this
        // paragraph is left without items.
        clearItems(i - 1);
    }
    makeDirty();
    return result;
}

// Removes the character at position, or the last one if position lies beyond the end. A tab or
// picture is removed as a whole item.
void FTParagraph::deleteCharacter(int position)
{
    updatePositions(false);
    // Must precede the next line: getLength() would otherwise store the old count again after it
    // was declared unknown.
    position = std::min(position, getLength());
    length = -1;
    int i = findItem(position, false);
    if (items.empty())
        return;
    i = std::clamp(i, 0, int(items.size()) - 1);
    auto item = items[size_t(i)];
    // The run is given the position in the paragraph, not an offset in the run.
    if (isRun(item))
        item->deleteText(position);
    else
        eraseItems(i, i + 1);
    makeDirty();
    makeSpellingDirty();
}

// Deletes from first to last, both included, after limiting them to the text. With "abc", "de" and
// "fgh", deleting 2 to 6 shortens the outer runs to "a" and "gh" and removes "de".
void FTParagraph::deleteSegment(int first, int last)
{
    updatePositions(false);
    last = std::min(last, getLength());
    if (first < 1)
        first = 1;
    if (last < first)
        return;
    int i = 0, fo = 0, j = 0, lo = 0;
    findRunItem(first, i, fo);
    findRunItem(last, j, lo);
    if (i < 0 || j < 0)
        return;
    if (i == j) {
        if (isRun(items[size_t(i)]))
            items[size_t(i)]->deleteMid(fo, lo);
        else
            eraseItems(i, i + 1);
    } else {
        // A tab or picture at either end is replaced by an empty run and not erased, so that i and
        // j still point at the right items when those between them are erased below.
        if (isRun(items[size_t(i)]))
            items[size_t(i)]->deleteRight(fo - 1);
        else
            replaceItem(i, std::make_shared<FTStyleRun>(parentControl, true));
        if (isRun(items[size_t(j)]))
            items[size_t(j)]->deleteLeft(lo + 1);
        else
            replaceItem(j, std::make_shared<FTStyleRun>(parentControl, true));
        eraseItems(i + 1, j);
    }
    if (items.empty())
        putItem(int(items.size()), std::make_shared<FTStyleRun>(parentControl, true));
    // Drops the caches but sets no dirty mark; clone(start, end) calls makeDirty() after its
    // deletions.
    reset();
    positionsChanged = true;
    if (getLength() == 0)
        spellingDirty = false;
    else
        makeSpellingDirty();
}

// Brings the item list into its simplest form without changing the text. Besides empty runs and
// joins it takes care that a picture doesn't stand first or last, and it leaves at least one item.
void FTParagraph::optimizeParagraph()
{
    try {
        auto sameStyle = [](const FTObjectPtr& a, const FTObjectPtr& b) {
            return isRun(a) && isRun(b) && asRun(a).isSameStyle(asRun(b));
        };
        // An empty run that is marked as saved is never removed by this pass.
        auto emptyUnsaved = [](const FTObjectPtr& x) { return isRun(x) && x->getLength() == 0 && !asRun(x).isSaved(); };
        // The first run is held on to, so that a list that ends up empty gets back a run with its
        // look.
        std::shared_ptr<FTStyleRun> templ;
        for (const auto& item : items)
            if (isRun(item)) {
                templ = std::static_pointer_cast<FTStyleRun>(item);
                break;
            }
        if (!templ)
            templ = newParagraphStyleRun();

        int u = int(items.size()) - 1;
        for (int n = u; n >= 0; --n) {
            if (n >= int(items.size()) || !emptyUnsaved(items[size_t(n)]))
                continue;
            const FTObjectPtr& self = items[size_t(n)];
            FTObjectPtr l = n > 0 ? items[size_t(n) - 1] : nullptr;
            FTObjectPtr r = n + 1 < int(items.size()) ? items[size_t(n) + 1] : nullptr;
            // An empty run goes when a neighbour can take text in its place. Between two tabs or
            // two pictures it stays, since nothing else there could hold typed text.
            bool remove = (isRun(l) && isRun(r)) || sameStyle(l, self) || sameStyle(r, self)
                || (isPicture(l) && isRun(r)) || (isRun(l) && isPicture(r)) || (n == 0 && isRun(r))
                || (n == u && isRun(l));
            if (remove)
                eraseItems(n, n + 1);
        }
        // Goes from the end, so each run passes its text to the one before: "ab", "cd", "ef" of
        // one style become "ab", "cdef" and then "abcdef". Erasing at n leaves the lower indices
        // valid.
        for (int n = int(items.size()) - 1; n >= 1; --n) {
            if (sameStyle(items[size_t(n)], items[size_t(n) - 1])) {
                asRun(items[size_t(n) - 1]).appendText(items[size_t(n)]->getText(false));
                eraseItems(n, n + 1);
            }
        }
        if (items.empty()) {
            templ->setText(QString());
            putItem(int(items.size()), templ);
        } else {
            // Gives text a place before a leading picture and after a final one.
            if (isPicture(items.front()))
                putItem(0, newParagraphStyleRun());
            if (isPicture(items.back()))
                putItem(int(items.size()), newParagraphStyleRun());
        }
        if (items.size() > 1 && emptyUnsaved(items.back()) && isRun(items[items.size() - 2]))
            eraseItems(int(items.size()) - 1, int(items.size()));
        if (items.size() > 1 && emptyUnsaved(items.front()) && isRun(items[1]))
            eraseItems(0, 1);
        // No room is kept for the items let go: a letter read is tidied a
        // paragraph at a time, and thousands of them seldom change again.
        items.shrink_to_fit();
        for (const auto& item : items)
            item->setParagraph(this);
        // The list was changed without makeDirty(), so the caches are dropped here and the
        // positions numbered by force; getLength() then fills the length again.
        length = -1;
        textCaches.reset();
        updatePositions(true);
        getLength();
    } catch (const std::exception&) {
        // A failed tidy-up leaves the list as the pass left it.
    }
}

// Also removes the empty runs that optimizeParagraph() would keep, such as one between two tabs.
// It goes backwards so that erasing doesn't shift the items still to be looked at.
void FTParagraph::removeEmptyStyleRuns()
{
    for (int i = int(items.size()) - 1; i >= 0; --i)
        if (isRun(items[size_t(i)]) && items[size_t(i)]->getLength() == 0 && !asRun(items[size_t(i)]).isSaved())
            eraseItems(i, i + 1);
    optimizeParagraph();
}

void FTParagraph::removeMarkers()
{
    for (int i = int(items.size()) - 1; i >= 0; --i)
        if (items[size_t(i)]->kind() == FTObject::Kind::Marker)
            eraseItems(i, i + 1);
    // Runs that a marker kept apart are now neighbours and can be joined.
    optimizeParagraph();
}

// Splits runs so that whole items cover start to end exactly, and returns the first and last of
// them, so that a style change can work item by item. Gives false when the range holds no
// characters.
bool FTParagraph::setupChange(int start, int end, int& firstIndex, int& lastIndex)
{
    updatePositions(false);
    // An empty paragraph reports item 0, so that a style can still be given to its empty run.
    if (getLength() < 1) {
        firstIndex = lastIndex = 0;
        makeDirty();
        return true;
    }
    start = std::max(start, 0);
    end = std::min(end, getLength());
    if (start == 0 && end == 0)
        return false;
    if (start == 0)
        start = 1;
    if (end < start)
        return false;
    int si = 0, so = 0, ei = 0, eo = 0;
    findRunItem(start, si, so);
    findRunItem(end, ei, eo);
    if (si < 0 || ei < 0)
        return false;
    if (si == ei) {
        auto item = items[size_t(si)];
        int f = item->getLength();
        // A run covered whole needs no split. Otherwise the end is split before the start, so the
        // start offset stays right: "abcdef" with range 3 to 4 becomes "abcd", "ef", then "ab",
        // "cd", "ef", and the answer is item 1. Even a range starting at offset 1 is split, which
        // leaves an empty run in front and keeps the index at si + 1.
        if (isRun(item) && f > 0 && f != eo - so + 1) {
            splitItem(ei, eo + 1);
            splitItem(si, so);
            firstIndex = lastIndex = si + 1;
        } else {
            firstIndex = si;
            lastIndex = ei;
        }
    } else {
        // The end is split first, because a split at the start would move the index of the last
        // item.
        if (isRun(items[size_t(ei)]) && eo < items[size_t(ei)]->getLength())
            splitItem(ei, eo + 1);
        lastIndex = ei;
        // The start lies within the run, so this split adds exactly one item and both indices move
        // up by one. With "abc" and "def", range 2 to 5 gives "a", "bc", "de", "f" and items 1 to
        // 2. At the very start of the paragraph no split is needed.
        if (isRun(items[size_t(si)]) && !(si == 0 && so == 1)) {
            splitItem(si, so);
            firstIndex = si + 1;
            lastIndex = ei + 1;
        } else {
            firstIndex = si;
        }
    }
    makeDirty();
    return true;
}

// The caches are created at first use, so a paragraph whose text isn't asked for holds none.
FTParagraph::Texts& FTParagraph::texts()
{
    if (!textCaches)
        textCaches = std::make_unique<Texts>();
    return *textCaches;
}

// Both forms of the text are cached apart. With pictures, each tab is a tab character, and another
// item that isn't a run gives one null character if it has length, whatever that length is.
QString FTParagraph::getText(bool withPictures)
{
    Texts& t = texts();
    if (withPictures) {
        if (!t.withPicturesValid) {
            t.withPictures.clear();
            for (const auto& item : items) {
                if (isRun(item))
                    t.withPictures += asRun(item).text().toQString();
                else if (isTab(item))
                    t.withPictures += QLatin1Char('\t');
                else if (item->getLength() > 0)
                    t.withPictures += QChar(0);
            }
            t.withPicturesValid = true;
        }
        return t.withPictures;
    }
    if (!t.textValid) {
        t.text.clear();
        for (const auto& item : items)
            t.text += item->getText(false);
        t.textValid = true;
    }
    return t.text;
}

// Returns the characters from first to last, both included. With "abc" and "de", 2 to 4 gives "bc"
// and "d". A first position past the end gives an empty string.
QString FTParagraph::getText(int first, int last)
{
    if (last < first)
        return QString();
    updatePositions(false);
    int i1 = 0, o1 = 0, i2 = 0, o2 = 0;
    findRunItem(first, i1, o1);
    findRunItem(last, i2, o2);
    // A last position past the end is taken as the end of the last item.
    if (i2 < 0 && !items.empty()) {
        i2 = int(items.size()) - 1;
        o2 = items.back()->getEndPosition();
    }
    if (i1 < 0 || i2 < 0)
        return QString();
    if (i1 == i2)
        return items[size_t(i1)]->getText(o1, o2);
    QString text = items[size_t(i1)]->getText(o1, items[size_t(i1)]->getLength());
    for (int i = i1 + 1; i < i2; ++i)
        text += items[size_t(i)]->getText(false);
    return text + items[size_t(i2)]->getText(1, o2);
}

// Counts the places where a word begins, so several spaces in a row don't count twice. It works on
// code points, so a character stored as two QChars is tested as one.
int FTParagraph::getWordCount()
{
    if (wordCountCache == -1) {
        FTText t = FTCodePoints::fromQString(getText(false));
        wordCountCache = 0;
        // Starts as true so that a word at the very beginning is counted.
        bool previousDelimiter = true;
        for (char32_t c : t) {
            bool delimiter = FTUtilities::isWordDelimiter(FTCodePoints::toQString(&c, 1));
            if (!delimiter && previousDelimiter)
                ++wordCountCache;
            previousDelimiter = delimiter;
        }
    }
    return wordCountCache;
}

// Gives 0 for equal and -1 for different; it says nothing about order. The text is compared first
// without regard to case, then the items one by one.
int FTParagraph::compare(FTParagraph& other)
{
    // Both paragraphs are tidied first, so that the same text split into runs differently doesn't
    // count as a difference. The comparison can therefore change the item lists of both.
    optimizeParagraph();
    other.optimizeParagraph();
    if (getLength() != other.getLength() || getText(true).compare(other.getText(true), Qt::CaseInsensitive) != 0
        || items.size() != other.items.size())
        return -1;
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i]->kind() != other.items[i]->kind() || !items[i]->isSame(*other.items[i]))
            return -1;
    return 0;
}

// Looks only at whether the paragraph's index lies in the selected range, not at which characters
// are selected. The control's document is preferred, and doc serves when there is no control.
bool FTParagraph::hasSelection() const
{
    FTDocument* d = parentControl ? parentControl->getDoc() : doc;
    if (!d)
        return false;
    FTInsertionOffset start, end;
    d->getSelectionRange(start, end);
    return start.paragraph <= absoluteIndex && absoluteIndex <= end.paragraph;
}

// Looking at both ends is enough for a selection without gaps.
bool FTParagraph::isAllSelected() const
{
    return !items.empty() && items.front()->isFirstPositionSelected() && items.back()->isLastPositionSelected();
}

// Empty items at the front have no first character, so the first item with length decides.
bool FTParagraph::isFirstPositionSelected() const
{
    for (const auto& item : items)
        if (item->getLength() > 0)
            return item->isFirstPositionSelected();
    return false;
}

bool FTParagraph::isLastPositionSelected() const
{
    return !items.empty() && items.back()->isLastPositionSelected();
}

// Returns the number of characters before the selection. With "abc" and "def" selected from the
// "e" on, that is 3 + 2 - 1 = 4. If nothing is selected, it is the whole length.
int FTParagraph::getSelectionStartOffset()
{
    updatePositions(false);
    int sum = 0;
    for (const auto& item : items) {
        if (item->isSelected()) {
            int s = 0, e = 0;
            item->getSelection(s, e);
            return sum + s - 1;
        }
        sum += item->getLength();
    }
    return sum;
}

// Counts from the back the characters after the selection and takes them off the length. With
// "abc" and "def" selected up to the "e", that is 6 - 1 = 5. If nothing is selected, the result is
// 0.
int FTParagraph::getSelectionEndOffset()
{
    updatePositions(false);
    int sum = 0;
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        if ((*it)->isSelected()) {
            int s = 0, e = 0;
            (*it)->getSelection(s, e);
            sum += (*it)->getLength() - e;
            break;
        }
        sum += (*it)->getLength();
    }
    return getLength() - sum;
}

QString FTParagraph::dump() const
{
    QStringList out;
    QString rule(39, QLatin1Char('-'));
    out << rule << QStringLiteral("Paragraph index: %1").arg(absoluteIndex) << rule << QString();
    for (const auto& item : items)
        item->dump(out);
    out << QString();
    return out.join(QLatin1Char('\n'));
}

QString FTParagraph::dumpLines() const
{
    QStringList out;
    QString rule(39, QLatin1Char('-'));
    QString lineRule(16, QLatin1Char('-'));
    out << rule << QStringLiteral("Paragraph index: %1").arg(absoluteIndex) << rule << QString();
    for (size_t i = 0; i < lines.size(); ++i) {
        out << lineRule << QStringLiteral("Line index: %1").arg(i) << lineRule << QString();
        lines[i].dumpRuns(out);
    }
    out << QString();
    return out.join(QLatin1Char('\n'));
}

void FTParagraph::audit()
{
    for (const auto& proxy : proxies)
        proxy->audit();
}

// This and the three methods after it are how the item list gets changed; a change made past them
// would lose the list that the present lines were composed from. An index out of range is moved to
// the nearest end.
void FTParagraph::putItem(int index, const FTObjectPtr& item)
{
    // An item knows its paragraph from the moment it is in it, so that
    // selection queries answer right before the next composition.
    item->setParagraph(this);
    keepItemsForLines();
    items.insert(items.begin() + std::clamp(index, 0, int(items.size())), item);
}

void FTParagraph::putItems(int index, const std::vector<FTObjectPtr>& newItems)
{
    for (const auto& item : newItems)
        item->setParagraph(this);
    keepItemsForLines();
    items.insert(items.begin() + std::clamp(index, 0, int(items.size())), newItems.begin(), newItems.end());
}

// The index isn't limited here: it must name an item in the list.
void FTParagraph::replaceItem(int index, const FTObjectPtr& item)
{
    item->setParagraph(this);
    keepItemsForLines();
    items[size_t(index)] = item;
}

// Erases from first up to but not including last, so (n, n + 1) takes one item and equal values
// take none.
void FTParagraph::eraseItems(int first, int last)
{
    keepItemsForLines();
    items.erase(items.begin() + first, items.begin() + last);
}

// Has to run before the list changes. The first change after a composition stores the list the
// lines were made from; later ones find it stored and leave it, since by then the list no longer
// matches the lines. clearLines(-1) lets it go.
void FTParagraph::keepItemsForLines()
{
    revise();
    if (!lines.empty() && !(composedFrom && composedFrom->items))
        composedFromPart().items = items;
}

FTParagraph::ComposedFrom& FTParagraph::composedFromPart()
{
    if (!composedFrom)
        composedFrom = std::make_unique<ComposedFrom>();
    return *composedFrom;
}

// Does for the control what keepItemsForLines() does for the items: the first move to a different
// control is recorded and later ones aren't. Without lines, or with the same or no next control,
// nothing is kept.
void FTParagraph::keepLinesControl(FTHost* next)
{
    if (next && !lines.empty() && next != parentControl && !(composedFrom && composedFrom->control))
        composedFromPart().control = parentControl;
}

