// The document object, its paragraph list and dirty tracking, its style
// registries and default tab stops, and its caret and selection.
#include "formattedtext/model/FTDocument.h"

#include "formattedtext/model/FTHost.h"
#include "formattedtext/model/FTNumeric.h"
#include "formattedtext/model/FTPicture.h"
#include "formattedtext/model/FTStyleRun.h"
#include "framework/core/RuntimeException.h"

#include <algorithm>
#include <cmath>
#include <utility>

// Throws without a control. The control is stored before the default style is made, because that
// asks the control for it, and the timers start last, when the members set here are ready for
// them.
FTDocument::FTDocument(FTHost* parent, const Color& shadowBase)
{
    if (!parent)
        throw NilObjectException(QStringLiteral("FTDocument: no control"));
    parentControl = parent;
    selectStart = FTInsertionOffset(this, 0, 0, false);
    selectEnd = FTInsertionOffset(this, 0, 0, false);
    selectStart.clear();
    selectEnd.clear();
    defaultParagraphStyle = createDefaultParagraphStyle();
    insertionPoint = std::make_unique<FTInsertionPoint>(parent, this, true);
    computeBorderColors(shadowBase);
    setResolution(FTNumeric::toInt32(parent->GetResolution()));
    setPageSize(8.5, 11.0);
    margins = FTUtilities::DisplayMargins{1.0, 1.0, 1.0, 1.0};
    setPageSpace(10);
    setPageBackgroundColor(Color::RGB(0xFF, 0xFF, 0xFF));
    startThreads();
}

FTDocument::~FTDocument()
{
    releaseThreads();
}

// Copies the paragraphs only: margins, styles and default tab stops are those of a new document
// until cloneWhole() adds them. The parent must not be null, as its colour is read before the
// constructor can check it.
std::shared_ptr<FTDocument> FTDocument::clone(FTHost* parent)
{
    auto copy = std::make_shared<FTDocument>(parent, parent->BackgroundColor);
    copy->clearParagraphs();
    for (const auto& p : paragraphs) {
        auto c = p->clone();
        c->changeParent(parent);
        c->doc = copy.get();
        copy->paragraphs.push_back(c);
    }
    // The copies belong to the new document: numbered and bound to its control.
    copy->updateParagraphIndexes(0);
    for (const auto& p : copy->paragraphs) {
        for (int i = 0; i < p->getItemCount(); ++i)
            p->getItem(i)->doc = copy.get();
        p->makeDirty();
    }
    return copy;
}

// A copy with the set-up as well, but without timers: restartUpdateData() and background spell
// checking do nothing on it. Style objects are shared with this document, whereas the tab stops
// are cloned.
std::shared_ptr<FTDocument> FTDocument::cloneWhole(FTHost* parent)
{
    auto copy = clone(parent);
    copy->releaseThreads();
    copy->takeSetUpOf(*this, true);
    copy->defaultTabStops.clear();
    for (const auto& stop : defaultTabStops)
        copy->defaultTabStops.push_back(stop->clone());
    copy->markAllPagesDirty();
    return copy;
}

// Styles are taken as shared pointers, so a later change to a style object shows in both
// documents. Without withStyles the registries stay as they were.
void FTDocument::takeSetUpOf(const FTDocument& other, bool withStyles)
{
    docMargins = other.docMargins;
    margins = other.margins;
    pageBackgroundColor = other.pageBackgroundColor;
    if (withStyles) {
        defaultParagraphStyle = other.defaultParagraphStyle;
        paragraphStyles = other.paragraphStyles;
        characterStyles = other.characterStyles;
    }
    xmlCreator = other.xmlCreator;
    xmlDocumentTag = other.xmlDocumentTag;
    xmlFileType = other.xmlFileType;
    xmlFileVersion = other.xmlFileVersion;
}

// Empties the document but leaves the timers running; the destructor ends those.
void FTDocument::dispose()
{
    for (const auto& page : pages)
        page->clear();
    // Each paragraph leaves the document before it is emptied: what it
    // tells a document as it changes then reaches none that may have gone
    // (one handed to another host whose document went first).
    for (const auto& p : paragraphs) {
        noteReplaced(p->getRevision());
        p->setDocument(nullptr);
        p->clear();
    }
    characterStyles.clear();
    defaultParagraphStyle.reset();
    dirtyIndexes.clear();
    paragraphStyles.clear();
    resizeParagraph = nullptr;
    resizePicture = nullptr;
    selectEnd.clear();
    selectStart.clear();
    defaultTabStops.clear();
    pages.clear();
    paragraphs.clear();
}

void FTDocument::startThreads()
{
    updateDataTimer = std::make_unique<FTUpdateDataTimer>(this);
    spellCheckTimer = std::make_unique<FTSpellCheckTimer>(this);
}

// Can be called again: cloneWhole() releases the copy's timers early, and the destructor then
// finds none.
void FTDocument::releaseThreads()
{
    if (updateDataTimer) {
        updateDataTimer->kill();
        updateDataTimer.reset();
    }
    if (spellCheckTimer) {
        spellCheckTimer->kill();
        spellCheckTimer.reset();
    }
}

void FTDocument::restartUpdateData()
{
    if (updateDataTimer)
        updateDataTimer->restart();
}

void FTDocument::audit()
{
    for (const auto& p : paragraphs)
        p->audit();
    for (const auto& page : pages)
        page->audit();
}

QString FTDocument::dump() const
{
    QStringList out;
    for (const auto& p : paragraphs)
        out << p->dump() << QString();
    return out.join(QLatin1Char('\n'));
}

// Answers 0 for equal and -1 for any difference, so it gives no order to sort by. A different
// paragraph count settles it before any text is compared.
int FTDocument::compare(FTDocument* other)
{
    if (!other || other->getParagraphCount() != getParagraphCount())
        return -1;
    for (int i = 0; i < getParagraphCount(); ++i)
        if (paragraphs[size_t(i)]->compare(*other->paragraphs[size_t(i)]) != 0)
            return -1;
    return 0;
}

bool FTDocument::HasContent()
{
    return !paragraphs.empty() && paragraphs.front()->HasContent();
}

int FTDocument::getLength()
{
    int n = 0;
    for (const auto& p : paragraphs)
        n += p->getLength();
    return n;
}

int FTDocument::getLineCount() const
{
    int n = 0;
    for (const auto& p : paragraphs)
        n += p->getLineCount();
    return n;
}

int FTDocument::getWordCount()
{
    int n = 0;
    for (const auto& p : paragraphs)
        n += p->getWordCount();
    return n;
}

// Counts in code points, not UTF-16 units, so a character outside the basic plane is one position.
// A paragraph that does not exist throws, while an offset at or past the end gives an empty
// string.
QString FTDocument::getCharacter(const FTInsertionOffset& position)
{
    FTParagraph* p = getParagraph(position.paragraph);
    if (!p)
        throw OutOfBoundsException(QStringLiteral("FTDocument.getCharacter: paragraph %1").arg(position.paragraph));
    FTText text = FTCodePoints::fromQString(p->getText(true));
    if (position.offset < 0 || position.offset >= int(text.size()))
        return QString();
    // The offset counts from 0 and mid() from 1 with both ends included: offset 0 asks for 1 to 1.
    return FTCodePoints::mid(text, position.offset + 1, position.offset + 1);
}

// With a paragraph given, the new one is built from it and placed right behind it. Otherwise it
// goes at the end with the default style, or style id 0 if there is none. The list owns the
// result, so the pointer lasts only while the paragraph stays in it.
FTParagraph* FTDocument::addNewParagraph(FTParagraph* after)
{
    if (after) {
        auto p = std::make_shared<FTParagraph>(parentControl, after->getAbsoluteIndex() + 1, *after, this);
        placeParagraphs(*after, {&p, 1});
        return p.get();
    }
    auto p = std::make_shared<FTParagraph>(parentControl, getNextAbsoluteIndex(),
                                           defaultParagraphStyle ? defaultParagraphStyle->getId() : 0, this);
    noteInsertionAt(int(paragraphs.size()));
    paragraphs.push_back(p);
    noteReshapedFrom(int(paragraphs.size()) - 1);
    p->makeDirty();
    return p.get();
}

// Inserts a run of paragraphs in one step, so those behind it are renumbered once. The index is
// clamped, which puts a paragraph with an outdated position at an end of the list rather than
// outside it.
void FTDocument::placeParagraphs(const FTParagraph& after, std::span<const FTParagraphPtr> created)
{
    int index = std::clamp(after.getAbsoluteIndex() + 1, 0, int(paragraphs.size()));
    // Has to run before the insertion, while the index still points at the old neighbours.
    noteInsertionAt(index);
    paragraphs.insert(paragraphs.begin() + index, created.begin(), created.end());
    noteReshapedFrom(index);
    updateParagraphIndexes(index);
    // Done after the renumbering, so that a paragraph is marked under its new position.
    for (const auto& p : created)
        p->makeDirty();
}

void FTDocument::checkFirstParagraph()
{
    if (!paragraphs.empty() && paragraphs.front()->getPageBreak()) {
        insertNewParagraph();
        markAllParagraphsDirty();
    }
}

void FTDocument::clearParagraphs()
{
    for (const auto& p : paragraphs) {
        noteReplaced(p->getRevision());
        p->clear();
    }
    paragraphs.clear();
    noteReshapedFrom(0);
}

// Remembers the revision of a paragraph that is changed or gone, for takeReplaced(). The atomic
// flag lets edits skip the lock while nothing is being recorded; the record itself is touched only
// under the lock.
void FTDocument::noteReplaced(uint64_t revision)
{
    // Bounded, so that a document no reader takes from holds little.
    constexpr size_t kept = size_t{64} * 1024;
    if (!recordingReplaced.load(std::memory_order_relaxed))
        return;
    const std::scoped_lock hold(replacedLock);
    if (!replaced.complete)
        return;
    // At 65,536 entries the next one drops the whole list and marks it incomplete. Recording then
    // rests until a reader calls takeReplaced(), and this last revision is not kept either.
    if (replaced.revisions.size() == kept) {
        replaced.revisions.clear();
        replaced.complete = false;
        recordingReplaced.store(false, std::memory_order_relaxed);
        return;
    }
    replaced.revisions.push_back(revision);
}

// Hands over the record and starts an empty one in the same locked step, so no revision falls
// between two takes. If complete is false, revisions were dropped and the list cannot be relied on
// to name every change.
FTDocument::ReplacedRevisions FTDocument::takeReplaced()
{
    const std::scoped_lock hold(replacedLock);
    recordingReplaced.store(true, std::memory_order_relaxed);
    return std::exchange(replaced, {});
}

void FTDocument::noteInsertionAt(int index)
{
    if (paragraphs.empty())
        return;
    // The paragraph before the gap stands for the insertion: index 3 notes paragraph 2, and an
    // index past the end notes the last one. At index 0 there is none before, so the first
    // paragraph is noted.
    const size_t beside = index > 0 ? std::min(size_t(index), paragraphs.size()) - 1 : 0;
    noteReplaced(paragraphs[beside]->getRevision());
}

void FTDocument::removeParagraph(int index)
{
    if (index < 0 || index >= int(paragraphs.size()))
        throw OutOfBoundsException(QStringLiteral("FTDocument.removeParagraph: %1").arg(index));
    // The revision is read before clear() and erase(), while the paragraph is still whole.
    noteReplaced(paragraphs[size_t(index)]->getRevision());
    paragraphs[size_t(index)]->clear();
    paragraphs.erase(paragraphs.begin() + index);
    noteReshapedFrom(index);
}

void FTDocument::updateParagraphIndexes(int from)
{
    for (int i = std::max(from, 0); i < int(paragraphs.size()); ++i)
        paragraphs[size_t(i)]->setAbsoluteIndex(i);
}

// An index out of range gives null, not an exception. Loops over stored or selected indexes rely
// on this to pass over paragraphs that are gone.
FTParagraph* FTDocument::getParagraph(int index) const
{
    if (index < 0 || index >= int(paragraphs.size()))
        return nullptr;
    return paragraphs[size_t(index)].get();
}

FTParagraphPtr FTDocument::getParagraphPtr(int index) const
{
    if (index < 0 || index >= int(paragraphs.size()))
        return nullptr;
    return paragraphs[size_t(index)];
}

// Matches by id, not by address, so a different object with the same id finds the same place. With
// lengths 5, 3 and 4 the third paragraph starts at 8; an id that is not in the list gives the
// total, 12.
int FTDocument::getParagraphStart(const FTParagraph* paragraph)
{
    if (!paragraph)
        throw NilObjectException(QStringLiteral("FTDocument.getParagraphStart: no paragraph"));
    int sum = 0;
    for (const auto& p : paragraphs) {
        if (p->getId() == paragraph->getId())
            break;
        sum += p->getLength();
    }
    return sum;
}

int FTDocument::getParagraphStart(int index)
{
    // An index equal to the count is allowed and gives the length of the whole document. A
    // negative one gives 0, as the loop does not run.
    if (index > int(paragraphs.size()))
        throw OutOfBoundsException(QStringLiteral("FTDocument.getParagraphStart: %1").arg(index));
    int sum = 0;
    for (int i = 0; i < index; ++i)
        sum += paragraphs[size_t(i)]->getLength();
    return sum;
}

void FTDocument::optimizeAllParagraphs()
{
    for (const auto& p : paragraphs)
        p->optimizeParagraph();
}

// Keeps dirtyIndexes sorted and free of duplicates, which the binary searches here and in
// setCleanParagraph() depend on.
void FTDocument::setDirtyParagraph(int index)
{
    if (!keepsDirtyIndexes || index < 0 || index >= int(paragraphs.size()))
        return;
    // Paragraphs are mostly marked in order (a letter read, every paragraph
    // marked): a new largest index goes in at the end without a search.
    if (dirtyIndexes.empty() || dirtyIndexes.back() < index) {
        dirtyIndexes.push_back(index);
        return;
    }
    // The search cannot reach end() here, because the last entry is at least index, so reading *at
    // is allowed. In {2, 5, 9}, 5 is found and left alone, and 7 goes in before 9.
    if (const auto at = std::lower_bound(dirtyIndexes.begin(), dirtyIndexes.end(), index); *at != index)
        dirtyIndexes.insert(at, index);
}

void FTDocument::setCleanParagraph(int index)
{
    if (const auto at = std::lower_bound(dirtyIndexes.begin(), dirtyIndexes.end(), index);
        at != dirtyIndexes.end() && *at == index)
        dirtyIndexes.erase(at);
}

// Rebuilds the list from the paragraphs' own dirty flags. Sorting and dropping duplicates restores
// its order even when the stored positions are not in step with the list.
void FTDocument::scanForDirtyParagraphs()
{
    dirtyIndexes.clear();
    for (const auto& p : paragraphs)
        if (p->isDirty())
            dirtyIndexes.push_back(p->getAbsoluteIndex());
    std::sort(dirtyIndexes.begin(), dirtyIndexes.end());
    dirtyIndexes.erase(std::unique(dirtyIndexes.begin(), dirtyIndexes.end()), dirtyIndexes.end());
}

void FTDocument::markAllParagraphsDirty()
{
    dirtyIndexes.clear();
    for (const auto& p : paragraphs)
        p->makeDirty();
}

void FTDocument::markAllVisibleParagraphsDirty(int pagesBefore, int pagesAfter)
{
    if (!parentControl || pages.empty())
        return;
    if (parentControl->isPageViewMode()) {
        int y = std::abs(parentControl->getYDisplayPosition());
        // With 5 pages, pages 0 and 1 in view and one extra page each way, first is max(-1, 0) = 0
        // and last is min(2, 4) = 2.
        int first = std::max(findVisiblePage(y) - pagesBefore, 0);
        int last = std::min(findVisiblePage(y + parentControl->getDisplayHeight()) + pagesAfter,
                            getNumberOfPages() - 1);
        for (int i = first; i <= last; ++i)
            pages[size_t(i)]->markAllParagraphsDirty();
    } else {
        pages.front()->markVisibleNormalModeParagraphsDirty();
    }
}

void FTDocument::markDirtySelectedParagraphs()
{
    int first = 0, last = 0;
    getSelectedParagraphIndexes(first, last);
    for (int i = first; i <= last; ++i)
        if (FTParagraph* p = getParagraph(i))
            p->makeDirty();
}

// In the background this only restarts the timer and returns before anything is checked. Otherwise
// every paragraph is checked before it returns.
void FTDocument::checkSpelling(bool background)
{
    if (background) {
        if (spellCheckTimer)
            spellCheckTimer->restart();
        return;
    }
    for (const auto& p : paragraphs)
        p->spellCheckParagraph(true);
}

void FTDocument::markDirtyParagraphsForSpellCheck()
{
    if (!parentControl || !parentControl->SpellCheckWhileTyping)
        return;
    // Walks dirtyIndexes itself, so makeSpellingDirty() must not add to that list or take from it.
    for (int index : dirtyIndexes)
        if (FTParagraph* p = getParagraph(index))
            p->makeSpellingDirty();
}

void FTDocument::clearMisspelledIndicators()
{
    for (const auto& p : paragraphs)
        p->clearMisspelledIndicators();
}

void FTDocument::addCharacterStyle(const std::shared_ptr<FTCharacterStyle>& style)
{
    if (!style)
        throw NilObjectException(QStringLiteral("FTDocument.addCharacterStyle: no style"));
    characterStyles[style->getId()] = style;
}

// Names are unique without regard to case: a style of the same name takes the old one's place in
// the list. If its id differs, a lookup by the old id falls through to the default style unless
// another style has that id.
void FTDocument::addParagraphStyle(const std::shared_ptr<FTParagraphStyle>& style)
{
    if (!style)
        throw NilObjectException(QStringLiteral("FTDocument.addParagraphStyle: no style"));
    for (auto& existing : paragraphStyles)
        if (existing->getStyleName().compare(style->getStyleName(), Qt::CaseInsensitive) == 0) {
            existing = style;
            return;
        }
    paragraphStyles.push_back(style);
}

void FTDocument::setStyleRegistries(const FTUtilities::StyleRegistries& registries)
{
    paragraphStyles = registries.paragraphStyles;
    characterStyles = registries.characterStyles;
}

// Captures the format of the paragraph at start and the style registries before an insertion
// changes them. If there is no such paragraph, a default-built format stands in.
FTUtilities::BeforeInsertion FTDocument::beforeInsertion(const FTInsertionOffset& start) const
{
    const FTParagraph* p = getParagraph(start.paragraph);
    return {.first = p ? p->getFormat() : FTUtilities::ParagraphFormat(), .styles = getStyleRegistries()};
}

std::shared_ptr<FTCharacterStyle> FTDocument::getCharacterStyle(int id) const
{
    auto it = characterStyles.find(id);
    return it == characterStyles.end() ? nullptr : it->second;
}

std::shared_ptr<FTCharacterStyle> FTDocument::getCharacterStyle(const QString& name) const
{
    for (const auto& [id, style] : characterStyles)
        if (style->getStyleName().compare(name, Qt::CaseInsensitive) == 0)
            return style;
    return nullptr;
}

// An unknown id gives the default style, unlike getCharacterStyle(), which gives null. Id 0
// reaches the default this way too, unless a registered style has that id.
std::shared_ptr<FTParagraphStyle> FTDocument::getParagraphStyle(int id) const
{
    for (const auto& style : paragraphStyles)
        if (style->getId() == id)
            return style;
    return defaultParagraphStyle;
}

std::shared_ptr<FTParagraphStyle> FTDocument::getParagraphStyle(const QString& name) const
{
    for (const auto& style : paragraphStyles)
        if (style->getStyleName().compare(name, Qt::CaseInsensitive) == 0)
            return style;
    return defaultParagraphStyle;
}

// Needed because getParagraphStyle() answers an unknown name with the default style, which hides
// that the name is missing.
bool FTDocument::hasParagraphStyle(const QString& name) const
{
    return std::any_of(paragraphStyles.begin(), paragraphStyles.end(), [&](const auto& s) {
        return s->getStyleName().compare(name, Qt::CaseInsensitive) == 0;
    });
}

// The host's own style wins; one is built from the control's default font, size and colour only
// when it gives none. Either way the id becomes 0, also on the object the host handed over.
std::shared_ptr<FTParagraphStyle> FTDocument::createDefaultParagraphStyle()
{
    std::shared_ptr<FTParagraphStyle> style = parentControl ? parentControl->callDefaultParagraphStyle() : nullptr;
    if (!style) {
        style = std::make_shared<FTParagraphStyle>(parentControl, QString());
        if (parentControl) {
            style->fontName.set(parentControl->DefaultFont);
            style->fontSize.set(parentControl->DefaultFontSize);
            style->textColor.set(parentControl->DefaultTextColor);
        }
        style->afterSpace.set(0.15);
    }
    style->setId(0);
    return style;
}

// Applies to the selected paragraphs, or to the caret's paragraph when nothing is selected. The
// range is read before the paragraphs change, and selected again afterwards.
void FTDocument::setParagraphStyle(int styleId)
{
    bool selected = isSelected();
    FTInsertionOffset start, end;
    if (selected)
        getSelectionRange(start, end);
    for (FTParagraph* p : getSelectedParagraphs())
        p->setParagraphStyle(styleId, true);
    if (selected)
        selectSegment(start, end);
}

// Puts an empty run with the given style at the offset, for text that follows to take up. Nothing
// happens when the item found there is not a style run, or already looks like the style.
void FTDocument::insertStyleAtInsertion(FTParagraph* paragraph, int offset, const FTCharacterStyle* style)
{
    if (!style || !paragraph)
        return;
    // findItem() goes by offset, so positions are brought up to date first, and again below once
    // the new run is in.
    paragraph->updatePositions(false);
    auto item = paragraph->getItem(paragraph->findItem(offset, true));
    if (!item || item->kind() != FTObject::Kind::StyleRun)
        return;
    // The run's look without its text (a long paragraph's run is long).
    auto run = static_cast<FTStyleRun&>(*item).cloneEmpty();
    if (run->isSameCharacterStyle(*style))
        return;
    run->setSaveState(true);
    run->updateWithStyle(style);
    paragraph->insertObjects(offset, {run});
    paragraph->updatePositions(false);
}

void FTDocument::copyStyleAtInsertion(FTStyleRun& run)
{
    if (FTParagraph* p = insertionPoint->getCurrentParagraph())
        p->copyStyleAtOffset(insertionPoint->getOffset().offset, run);
}

// Keeps the stops in ascending order. With stops at 1, 2 and 3, a stop at 0.5 goes to the front,
// 2.5 between 2 and 3, and 4 to the end; a second stop at 2 goes in before the first.
void FTDocument::addDefaultTabStop(int type, double position)
{
    auto stop = std::make_shared<FTTabStop>(parentControl, type, position, true);
    if (!defaultTabStops.empty() && position < defaultTabStops.front()->getTabStop()) {
        defaultTabStops.insert(defaultTabStops.begin(), stop);
        return;
    }
    // Written as i + 1 < size() because size() - 1 would wrap round on an empty list.
    for (size_t i = 0; i + 1 < defaultTabStops.size(); ++i) {
        if (defaultTabStops[i]->getTabStop() <= position && defaultTabStops[i + 1]->getTabStop() >= position) {
            defaultTabStops.insert(defaultTabStops.begin() + long(i) + 1, stop);
            return;
        }
    }
    defaultTabStops.push_back(stop);
}

void FTDocument::addDefaultTabStops(int type, double interval)
{
    if (!defaultTabStops.empty() && defaultTabStops.front()->getTabStop() == interval && defaultTabStops.size() > 200)
        return;
    defaultTabStops.clear();
    markAllParagraphsDirty();
    // An interval of 0 or less leaves no default stops, and must not reach the division below.
    if (interval <= 0)
        return;
    // At least 200 stops, or enough to cross the page and 5 more. With a page width of 8.5, an
    // interval of 0.5 needs 17 + 5 = 22 and so gets 200, while 0.03125 gets 272 + 5 = 277.
    int count = FTNumeric::toInt32(std::max(200.0, getPageWidth() / interval + 5));
    double position = interval;
    for (int i = 0; i < count; ++i) {
        defaultTabStops.push_back(std::make_shared<FTTabStop>(parentControl, type, position, true));
        position += interval;
    }
}

void FTDocument::setInsertionPoint(const FTInsertionOffset& position, bool calcCaret)
{
    insertionPoint->setInsertionPoint(position, calcCaret);
}

void FTDocument::setInsertionPoint(FTParagraph* paragraph, int offset, bool calcCaret)
{
    insertionPoint->setInsertionPoint(paragraph, offset, calcCaret, false);
}

void FTDocument::setInsertionPoint(int paragraph, int offset, bool calcCaret)
{
    insertionPoint->setInsertionPoint(paragraph, offset, calcCaret, false);
}

void FTDocument::resetInsertionCaret()
{
    insertionPoint->reset();
    if (!paragraphs.empty())
        insertionPoint->setInsertionPoint(0, 0, true, true);
}

// A picture being resized counts as a selection even when no text range is set.
bool FTDocument::isSelected() const
{
    return resizePicture != nullptr || selectEnd.isSet();
}

void FTDocument::getSelectionRange(FTInsertionOffset& start, FTInsertionOffset& end) const
{
    if (resizePicture && resizeParagraph) {
        // A picture being resized is reported as the one character it takes up, ahead of any text
        // range. Its start position counts from 1, so position 5 gives the range 4 to 5.
        int s = resizePicture->getStartPosition() - 1;
        start = FTInsertionOffset(const_cast<FTDocument*>(this), resizeParagraph->getAbsoluteIndex(), s, false);
        end = FTInsertionOffset(const_cast<FTDocument*>(this), resizeParagraph->getAbsoluteIndex(), s + 1, false);
        return;
    }
    start = selectStart;
    end = selectEnd;
}

// Drops the text range and tells the control. A picture being resized is left as it is, so
// isSelected() can still be true.
void FTDocument::setSelectionRange()
{
    selectStart.clear();
    selectEnd.clear();
    if (parentControl)
        parentControl->selectionChanged();
}

void FTDocument::setSelectionRange(const FTInsertionOffset& start, const FTInsertionOffset& end)
{
    // An unset end or a reversed range clears the selection rather than being put right.
    // selectSegment() is the one that swaps the ends.
    if (!start.isSet() || !end.isSet() || start.compare(end) > 0) {
        setSelectionRange();
        return;
    }
    // Built anew, so that both ends belong to this document even if the offsets given came from
    // another.
    selectStart = FTInsertionOffset(this, start.paragraph, start.offset, start.bias);
    selectEnd = FTInsertionOffset(this, end.paragraph, end.offset, end.bias);
    FTInsertionOffset::setRelativeEndBias(selectStart, selectEnd);
    if (parentControl)
        parentControl->selectionChanged();
}

// Takes the numbers as they are, without the order check of the overload above, so the caller has
// to pass start before end.
void FTDocument::setSelectionRange(int startParagraph, int startOffset, int endParagraph, int endOffset)
{
    selectStart = FTInsertionOffset(this);
    selectEnd = FTInsertionOffset(this);
    selectStart.set(startParagraph, startOffset);
    selectEnd.set(endParagraph, endOffset);
    FTInsertionOffset::setRelativeEndBias(selectStart, selectEnd);
    if (parentControl)
        parentControl->selectionChanged();
}

// The ends may come in either order; they are passed by value so that they can be swapped here.
// The control's InhibitSelections is honoured here and in selectAll(), but not in
// setSelectionRange().
void FTDocument::selectSegment(FTInsertionOffset start, FTInsertionOffset end)
{
    if (!start.isSet() || !end.isSet() || (parentControl && parentControl->InhibitSelections))
        return;
    if (start.compare(end) > 0)
        std::swap(start, end);
    selectStart.clear();
    selectEnd.clear();
    setSelectionRange(start, end);
    insertionPoint->setCaretState(false);
}

void FTDocument::selectSegment(int startParagraph, int startOffset, int endParagraph, int endOffset)
{
    selectSegment(FTInsertionOffset(this, startParagraph, startOffset, false),
                  FTInsertionOffset(this, endParagraph, endOffset, false));
}

int FTDocument::getSelectionLength() const
{
    if (!isSelected())
        return 0;
    FTInsertionOffset start, end;
    getSelectionRange(start, end);
    // Two equal positions can still hold one character: the bias tells them apart, and a biased
    // start with an unbiased end counts as 1.
    if (start.compare(end) == 0)
        return start.bias && !end.bias ? 1 : 0;
    int length = end - start;
    FTParagraph* last = end.getParagraph();
    // An empty last paragraph adds nothing to the difference, so it is counted as 1 unless the end
    // is biased.
    if (last && last->getLength() == 0 && !end.bias)
        ++length;
    return length;
}

bool FTDocument::isPositionSelected(const FTInsertionOffset& position) const
{
    if (!isSelected())
        return false;
    FTInsertionOffset start, end;
    getSelectionRange(start, end);
    // Both ends are included: in a range from 3 to 7 of one paragraph, offsets 3 and 7 are
    // selected too.
    return start.compare(position) <= 0 && position.compare(end) <= 0;
}

void FTDocument::setAnchor()
{
    if (!isSelected()) {
        anchor = AnchorNone;
        return;
    }
    FTInsertionOffset start, end;
    getSelectionRange(start, end);
    // A caret at or before the start gives AnchorLeft; anywhere else, also inside the range, gives
    // AnchorRight. updateSelectionAndAnchor() reads this to choose the end the caret goes to.
    anchor = insertionPoint->getOffset().compare(start) <= 0 ? AnchorLeft : AnchorRight;
}

void FTDocument::selectAll()
{
    if (paragraphs.empty() || (parentControl && parentControl->InhibitSelections))
        return;
    // Comes first, since getSelectionRange() prefers a picture being resized and would go on
    // answering with that one character.
    setResizePicture();
    int last = getParagraphCount() - 1;
    setSelectionRange(0, 0, last, paragraphs.back()->getLength());
    insertionPoint->setCaretState(false);
}

// Replaces the old selection with start to end, and puts the caret at end for AnchorRight and at
// start otherwise. Without select, the selection and the anchor are both dropped.
void FTDocument::updateSelectionAndAnchor(bool select, const FTInsertionOffset& start, const FTInsertionOffset& end)
{
    deselectAll();
    if (!select) {
        anchor = AnchorNone;
        return;
    }
    selectSegment(start, end);
    setInsertionPoint(anchor == AnchorRight ? end : start, false);
}

void FTDocument::deselectAll()
{
    if (!isSelected())
        return;
    setSelectionRange();
    // Sets the caret to the place it already has, now that the range is gone.
    insertionPoint->setInsertionPoint(insertionPoint->getOffset(), false);
}

// Sets the current range again through selectSegment(), which puts the ends in order, tells the
// control and turns the caret off. For a picture being resized this also stores its one character
// as the text range.
void FTDocument::reselect()
{
    if (!isSelected())
        return;
    FTInsertionOffset start, end;
    getSelectionRange(start, end);
    selectSegment(start, end);
}

void FTDocument::getSelectedParagraphIndexes(int& first, int& last) const
{
    if (isSelected()) {
        FTInsertionOffset start, end;
        getSelectionRange(start, end);
        first = start.paragraph;
        last = end.paragraph;
        return;
    }
    // With nothing selected, the caret's paragraph is both first and last, so callers can treat it
    // as a range of one.
    first = last = insertionPoint->getOffset().paragraph;
}

std::vector<FTParagraph*> FTDocument::getSelectedParagraphs() const
{
    int first = 0, last = 0;
    getSelectedParagraphIndexes(first, last);
    std::vector<FTParagraph*> result;
    // A negative start is raised to 0 and missing paragraphs are skipped, so the result holds no
    // nulls. A range of -1 to -1 gives an empty list.
    for (int i = std::max(first, 0); i <= last; ++i)
        if (FTParagraph* p = getParagraph(i))
            result.push_back(p);
    return result;
}

