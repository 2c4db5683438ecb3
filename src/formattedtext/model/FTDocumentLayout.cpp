// Composition, pagination and page geometry of FTDocument.
#include "formattedtext/model/FTDocument.h"

#include "formattedtext/model/FTHost.h"
#include "formattedtext/model/FTNumeric.h"
#include "formattedtext/model/FTPicture.h"
#include "formattedtext/model/FTThreads.h"
#include "formattedtext/model/FTStyleRun.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <exception>
#include <limits>
#include <mutex>
#include <thread>

#ifdef __GLIBC__
#include <malloc.h>
#endif
#ifdef __linux__
#include <sched.h>
#endif

namespace {
// The smallest text area, in inches, that margins can leave: content is
// then laid out very narrow rather than dropped.
constexpr double minimumTextExtent = 1.0 / 72.0;

// Composition spreads over threads only with this many paragraphs for each
// (a whole letter read or laid out again); a keystroke or a paste composes
// on the calling thread alone.
constexpr size_t paragraphsPerThread = 64;
// A letter met for the first time is shaped word by word, and every shaping
// takes Qt's one font-database lock: past four threads shaping a letter
// gains nothing, while each thread maps the font files of the faces it
// shapes again and makes its fonts anew, which a letter of a few hundred
// pages pays more for than it gains.
constexpr unsigned maximumThreads = 4;
// Paragraphs a thread takes at a time.
constexpr size_t paragraphsPerTake = 8;

// The cores this process may run on: a process held to fewer cores than
// the machine has gains nothing from more threads, it only switches
// between them.
size_t usableCores()
{
#ifdef __linux__
    cpu_set_t allowed;
    if (sched_getaffinity(0, sizeof(allowed), &allowed) == 0)
        return size_t(std::max(CPU_COUNT(&allowed), 1));
#endif
    return std::max(std::thread::hardware_concurrency(), 1u);
}

size_t threadsFor(size_t paragraphs)
{
    if (paragraphs < 2 * paragraphsPerThread)
        return 1;
    // Asked each time (a few system calls, once per whole letter composed):
    // the cores a process may use and the other tasks running change while
    // it runs.
    return std::min({usableCores(), size_t(maximumThreads), paragraphs / paragraphsPerThread, FTThreads::freeCores()});
}

// Composes the lines of the paragraphs, on several threads when there are
// many. A paragraph's lines depend on the paragraph itself and on what the
// document and the host only give to read here (text area, default tab
// stops, styles, default font); every thread measures with a measurer of
// its own. What composing a paragraph changes outside it happens first, on
// this thread: the host's spell checker marks the words, and the pages let
// go of the paragraph's slices.
FTParagraph::CompositionWork composeLinesOf(const std::vector<FTParagraph*>& paragraphs)
{
    FTTextMeasurer& shared = FTUtilities::measurer();
    size_t threadCount = threadsFor(paragraphs.size());
    // What the threads will measure, measured first: a thread that
    // composes then seldom shapes text itself. The measurer may find the
    // letter not worth the threads.
    if (threadCount > 1)
        threadCount = shared.measureAhead(
            [&](const FTTextMeasurer::EachText& each) {
                for (FTParagraph* p : paragraphs)
                    if (p->isDirty())
                        for (const FTObjectPtr& item : p->getItems())
                            if (item->kind() == FTObject::Kind::StyleRun) {
                                auto& run = static_cast<FTStyleRun&>(*item);
                                each(FTUtilities::getRunFont(run, 1.0), run.text());
                            }
            },
            unsigned(threadCount));
    // One measurer for each thread: the shared measurer is only read
    // while they measure.
    std::vector<std::shared_ptr<FTTextMeasurer>> measurers;
    for (size_t i = 0; threadCount > 1 && i < threadCount; ++i) {
        auto own = shared.forAnotherThread();
        if (!own)
            break;
        measurers.push_back(std::move(own));
    }
    FTParagraph::CompositionWork work;
    if (measurers.size() < 2) {
        for (FTParagraph* p : paragraphs)
            work += p->composeLines();
        return work;
    }
    for (FTParagraph* p : paragraphs) {
        if (!p->isDirty())
            continue;
        if (p->isSpellingDirty())
            p->spellCheckParagraph(false);
        p->clearProxies(-1);
        p->releaseReplacedLines();
    }
    std::atomic<size_t> next{0};
    // Guards the first failure and the work added up.
    std::mutex resultLock;
    std::exception_ptr failure;
    auto composeWith = [&](FTTextMeasurer& own) {
        FTUtilities::ThreadMeasurer measuring(own);
        FTParagraph::CompositionWork done;
        try {
            for (size_t first = next.fetch_add(paragraphsPerTake); first < paragraphs.size();
                 first = next.fetch_add(paragraphsPerTake))
                for (size_t i = first; i < std::min(first + paragraphsPerTake, paragraphs.size()); ++i)
                    done += paragraphs[i]->composeLines();
        } catch (...) {
            const std::lock_guard locked(resultLock);
            if (!failure)
                failure = std::current_exception();
            next = paragraphs.size();
        }
        {
            const std::lock_guard locked(resultLock);
            work += done;
        }
        // The thread's fonts are made, used and let go on that thread.
        own.threadDone();
    };
    // Every measurer but the last composes on a thread made for it, the
    // last on this one, and the paragraphs go to whichever asks first: on a
    // machine whose cores are all busy the threads made may hardly run, and
    // this one then composes nearly all of the letter itself, never waiting
    // on them for more than their last few paragraphs. A finished thread
    // leaves its memory with the process for the next thread made, and each
    // composing thread takes over what one that measured ahead left. A
    // measurer no thread can be had for composes here too.
    FTThreads::runEach(measurers.size(), [&](size_t i) { composeWith(*measurers[i]); },
                       FTThreads::Caller::RunsTheLast);
    for (const auto& own : measurers)
        shared.rememberWidthsOf(*own);
#ifdef __GLIBC__
    // The threads allocate in arenas of their own, where what the replaced
    // lines freed would otherwise stay with the process (a hundred
    // megabytes for a long letter laid out again).
    malloc_trim(0);
#endif
    if (failure)
        std::rethrow_exception(failure);
    return work;
}
} // namespace

void FTDocument::compose()
{
    // What waits is composed with the rest, the whole letter placed anew;
    // paragraphs added or taken away meanwhile moved the indexes of those
    // still waiting, which their own marks tell again.
    if (isCompositionWaiting() && getParagraphCount() != waitingParagraphCount)
        scanForDirtyParagraphs();
    waitingFrom = -1;
    lastComposition = CompositionCounts{};
    // Paragraphs added or taken away say where: the pages from there on are
    // laid out again. The first composition lays out the whole letter.
    if (composedParagraphCount < 0
        || (composedParagraphCount != getParagraphCount() && reshapedFrom == std::numeric_limits<int>::max()))
        allPagesDirty = true;
    const int pageCount = getNumberOfPages();
    if (!parentControl || parentControl->isPageViewMode())
        composePageViewPages();
    else
        composeNormalViewPages();
    reshapedFrom = std::numeric_limits<int>::max();
    // Fewer pages leave shadows behind on the display.
    if (parentControl && getNumberOfPages() != pageCount)
        parentControl->invalidateBackground();
    composedParagraphCount = getParagraphCount();
    if (!insertionPoint->getCurrentParagraph() && !paragraphs.empty())
        insertionPoint->setInsertionPoint(paragraphs.front().get(), 0, true, false);
    insertionPoint->findProxy();
}

void FTDocument::composeFirstPages(int page)
{
    const bool whole = !paragraphs.empty() && dirtyIndexes.size() == paragraphs.size();
    if (!whole || (parentControl && !parentControl->isPageViewMode())) {
        compose();
        return;
    }
    lastComposition = CompositionCounts{};
    const int pageCount = getNumberOfPages();
    checkFirstParagraph();
    // The slices and pages of the layout this one replaces go first: the
    // paragraphs still waiting must show on no page.
    clearParagraphProxies();
    clearPages();
    allPagesDirty = true;
    reshapedFrom = std::numeric_limits<int>::max();
    waitingFrom = 0;
    waitingParagraphCount = getParagraphCount();
    // A stretch of a few paragraphs at a time, so that the first pages take
    // little more than what they show.
    constexpr int firstStretch = 16;
    const FTParagraph* caretParagraph = insertionPoint->getCurrentParagraph();
    const int caretIndex = caretParagraph ? caretParagraph->getAbsoluteIndex() : 0;
    while (isCompositionWaiting() && (getNumberOfPages() <= page + 1 || waitingFrom <= caretIndex))
        composeStretch(firstStretch);
    if (parentControl && getNumberOfPages() != pageCount)
        parentControl->invalidateBackground();
    if (!insertionPoint->getCurrentParagraph())
        insertionPoint->setInsertionPoint(paragraphs.front().get(), 0, true, false);
    insertionPoint->findProxy();
}

bool FTDocument::composeWaiting(int count)
{
    if (!isCompositionWaiting())
        return false;
    // A letter changed meanwhile (paragraphs added or taken away, one
    // before the stretch to compose again, the view left) is composed
    // whole, as any other change.
    if (getParagraphCount() != waitingParagraphCount || (!dirtyIndexes.empty() && dirtyIndexes.front() < waitingFrom)
        || (parentControl && !parentControl->isPageViewMode())) {
        compose();
        return false;
    }
    composeStretch(std::max(count, 1));
    insertionPoint->findProxy();
    return isCompositionWaiting();
}

void FTDocument::composeStretch(int count)
{
    const int first = waitingFrom;
    const int last = std::min(first + count, getParagraphCount()) - 1;
    const auto begin = std::lower_bound(dirtyIndexes.begin(), dirtyIndexes.end(), first);
    const auto end = std::upper_bound(begin, dirtyIndexes.end(), last);
    std::vector<FTParagraph*> composed;
    for (auto at = begin; at != end; ++at)
        composed.push_back(paragraphs[size_t(*at)].get());
    const FTParagraph::CompositionWork work = composeLinesOf(composed);
    lastComposition.composedParagraphs += int(composed.size());
    lastComposition.composedLines += work.lines;
    lastComposition.measuredItems += work.measuredItems;
    dirtyIndexes.erase(begin, end);
    composePageProxies(first, last, false);
    // The page the stretch begins on holds the end of the stretch before.
    const int firstPage = first > 0 ? std::max(paragraphs[size_t(first) - 1]->getLastProxyPage(), 0) : 0;
    int start = first;
    while (start > 0 && paragraphs[size_t(start) - 1]->hasPageProxy(firstPage))
        --start;
    fillPages(start, last, firstPage, std::numeric_limits<int>::max(), true);
    waitingFrom = last + 1;
    if (waitingFrom < getParagraphCount())
        return;
    waitingFrom = -1;
    allPagesDirty = false;
    composedParagraphCount = getParagraphCount();
}

void FTDocument::composePartial()
{
    int first = 0, last = 0;
    bool heightChanged = false;
    composeParagraphs(first, last, heightChanged);
    if (paragraphs.empty())
        return;
    composePageProxies(0, getParagraphCount() - 1, true);
    composePagePages(0, paragraphs.back()->getLastProxyPage(), true);
    composedParagraphCount = getParagraphCount();
}

void FTDocument::composeParagraphs(int& first, int& last, bool& heightChanged, bool* slicesStand)
{
    heightChanged = false;
    checkFirstParagraph();
    first = std::numeric_limits<int>::max();
    last = -1;
    std::vector<FTParagraph*> composed;
    std::vector<std::pair<int, double>> before;
    for (int k : dirtyIndexes)
        if (FTParagraph* p = getParagraph(k)) {
            composed.push_back(p);
            before.emplace_back(p->getLineCount(), p->getHeight(true));
        }
    const FTParagraph::CompositionWork work = composeLinesOf(composed);
    lastComposition.composedLines += work.lines;
    lastComposition.measuredItems += work.measuredItems;
    for (size_t i = 0; i < composed.size(); ++i) {
        FTParagraph* p = composed[i];
        ++lastComposition.composedParagraphs;
        if (p->getLineCount() != before[i].first || p->getHeight(true) != before[i].second)
            heightChanged = true;
        first = std::min(first, p->getAbsoluteIndex());
        last = std::max(last, p->getAbsoluteIndex());
    }
    if (slicesStand)
        *slicesStand = std::all_of(composed.begin(), composed.end(),
                                   [](FTParagraph* p) { return p->getProxyItemCount() > 0; });
    dirtyIndexes.clear();
    if (first == std::numeric_limits<int>::max())
        first = 0;
    if (last == -1)
        last = first;
}

void FTDocument::composePageViewPages()
{
    if (paragraphs.empty())
        return;
    int first = 0, last = 0;
    bool heightChanged = false;
    if (allPagesDirty) {
        allPagesDirty = false;
        if (!dirtyIndexes.empty())
            composeParagraphs(first, last, heightChanged);
        first = 0;
        composePageProxies(first, getParagraphCount() - 1, true);
        composePagePages(0, paragraphs.back()->getLastProxyPage() + 2, true);
        return;
    }
    const bool reshaped = reshapedFrom != std::numeric_limits<int>::max();
    if (dirtyIndexes.empty() && !reshaped)
        return;
    const int lastIndex = getParagraphCount() - 1;
    // Without a paragraph composed, those from the first one moved on are
    // all where they were, in another order.
    first = std::min(reshapedFrom, lastIndex);
    last = first - 1;
    if (!dirtyIndexes.empty()) {
        bool slicesStand = false;
        int composedFirst = 0;
        composeParagraphs(composedFirst, last, heightChanged, &slicesStand);
        // Paragraphs whose lines kept their number and heights keep their
        // slices, and the pages theirs: a keystroke in a paragraph of a
        // hundred pages places nothing anew.
        if (!reshaped && slicesStand && !heightChanged)
            return;
        first = std::min({first, composedFirst, lastIndex});
        last = std::min(last, lastIndex);
    }
    repaginate(first, last);
}

void FTDocument::repaginate(int first, int last)
{
    // The page the paragraph before the edit ends on is the first one the
    // edit changes; a paragraph before it without slices leaves nothing to
    // go on from.
    if (first > 0 && paragraphs[size_t(first) - 1]->getProxyItemCount() == 0)
        first = 0;
    const int firstPage = first > 0 ? paragraphs[size_t(first) - 1]->getLastProxyPage() : 0;
    int start = first;
    while (start > 0 && paragraphs[size_t(start) - 1]->hasPageProxy(firstPage))
        --start;
    const Meeting met = composePageProxies(first, last, true, true);
    if (met.paragraph < 0) {
        fillPages(start, getParagraphCount() - 1, firstPage, std::numeric_limits<int>::max(), true);
        return;
    }
    // The pages after the meeting page stand as they are, numbered again
    // when the edit added or took away pages before them; the slices the
    // meeting page kept go onto the page it now is.
    if (const int shift = met.newPage - met.oldPage; shift != 0) {
        std::vector<FTParagraphProxyPtr> meeting;
        const FTPage& old = *pages[size_t(met.oldPage)];
        for (int k = 0; k < old.getParagraphCount(); ++k)
            if (auto slice = old.getParagraph(k); slice->getParent()->getAbsoluteIndex() >= met.paragraph)
                meeting.push_back(slice);
        std::vector<FTPagePtr> after(pages.begin() + met.oldPage + 1, pages.end());
        pages.erase(pages.begin() + std::min(met.oldPage, met.newPage) + 1, pages.end());
        while (int(pages.size()) <= met.newPage)
            newPageAt(int(pages.size()));
        for (const auto& slice : meeting)
            slice->setPage(*pages[size_t(met.newPage)]);
        for (const auto& page : after) {
            page->setAbsolutePage(int(pages.size()));
            for (int k = 0; k < page->getParagraphCount(); ++k)
                page->getParagraph(k)->setPage(*page);
            pages.push_back(page);
        }
    }
    for (int k = firstPage; k <= met.newPage; ++k)
        pages[size_t(k)]->clear();
    fillPages(start, getParagraphCount() - 1, firstPage, met.newPage, false);
}

FTDocument::Meeting FTDocument::composePageProxies(int first, int last, bool toEnd, bool follow)
{
    Meeting met;
    if (paragraphs.empty())
        return met;
    double limit = getMarginHeight() * 72;
    const int end = toEnd || follow ? getParagraphCount() - 1 : last;
    first = std::clamp(first, 0, getParagraphCount() - 1);
    int page = 0;
    double position = 0;
    bool pageHasContent = false;
    if (first > 0) {
        FTParagraph* previous = paragraphs[size_t(first) - 1].get();
        if (previous->getProxyItemCount() > 0) {
            auto slice = previous->getProxyItem(previous->getProxyItemCount() - 1);
            page = slice->getPage();
            position = slice->getBottom();
            pageHasContent = true;
        } else {
            // No earlier layout to continue from: lay out from the start.
            first = 0;
        }
    }
    for (int i = first; i <= end && i < getParagraphCount(); ++i) {
        FTParagraph* p = paragraphs[size_t(i)].get();
        // A paragraph after the edit has the lines its slices were cut
        // from. Where the breaker would place one of them from the line it
        // starts with as the slice stands (the breaker then in the state it
        // was in), the rest of the layout is the old one.
        std::vector<FTParagraphProxyPtr> old;
        if (follow && i > last)
            old = p->takeProxies();
        else
            p->clearProxies(-1);
        const auto meets = [&](int line) {
            if (old.empty() || (position == 0 && pageHasContent))
                return false;
            const auto at = std::find_if(old.begin(), old.end(), [line](const FTParagraphProxyPtr& slice) {
                return slice->getLineStart() == line;
            });
            if (at == old.end() || (*at)->getComposePosition() != position)
                return false;
            met = {i, (*at)->getPage(), page};
            for (const auto& slice : old) {
                if (slice->getLineStart() >= line)
                    p->addProxy(slice);
                else
                    slice->leavePage();
            }
            return true;
        };
        bool withBefore = true;
        if (p->getPageBreak()) {
            withBefore = false;
            // A break never leaves an empty page behind.
            if (pageHasContent) {
                ++page;
                position = 0;
                pageHasContent = false;
            }
        }
        int lastLine = p->getLineCount() - 1;
        double whole = p->getHeight(withBefore, 0, lastLine, 1.0);
        if (position + whole <= limit) {
            if (meets(0))
                return met;
            ++lastComposition.slicedParagraphs;
            p->addFullProxy(page, position);
            p->getProxyItem(0)->setIncludesBeforeSpace(withBefore);
            position += whole;
            pageHasContent = true;
            for (const auto& slice : old)
                slice->leavePage();
            continue;
        }
        int lineStart = 0;
        while (lineStart <= lastLine) {
            double space = limit - position;
            double sum = 0;
            int fitting = 0;
            for (int l = lineStart; l <= lastLine; ++l) {
                sum += p->getHeight(withBefore && l == 0, l, l, 1.0);
                if (sum >= space)
                    break;
                ++fitting;
            }
            if (fitting == 0) {
                if (pageHasContent) {
                    ++page;
                    position = 0;
                    pageHasContent = false;
                    continue;
                }
                // A line taller than the text area stands alone on its page.
                fitting = 1;
            }
            if (meets(lineStart))
                return met;
            if (lineStart == 0)
                ++lastComposition.slicedParagraphs;
            int lineEnd = lineStart + fitting - 1;
            p->addPartialProxy(page, lineStart, lineEnd, position);
            auto slice = p->getProxyItem(p->getProxyItemCount() - 1);
            slice->setIncludesBeforeSpace(withBefore);
            position = slice->getBottom();
            pageHasContent = true;
            lineStart = lineEnd + 1;
            if (lineStart <= lastLine) {
                ++page;
                position = 0;
                pageHasContent = false;
            }
        }
        for (const auto& slice : old)
            slice->leavePage();
    }
    return met;
}

FTPage* FTDocument::newPageAt(int index)
{
    auto page = std::make_shared<FTPage>(parentControl, this);
    page->setAbsolutePage(index);
    pages.push_back(page);
    return page.get();
}

void FTDocument::composePagePages(int firstPage, int lastPage, bool force)
{
    if (paragraphs.empty())
        return;
    firstPage = std::max(firstPage, 0);
    fillPages(findStartParagraph(firstPage), getParagraphCount() - 1, firstPage, lastPage, force);
}

void FTDocument::fillPages(int i, int lastParagraph, int firstPage, int lastPage, bool force)
{
    while (int(pages.size()) <= firstPage)
        newPageAt(int(pages.size()));
    int cur = firstPage;
    pages[size_t(cur)]->clear();
    ++lastComposition.rebuiltPages;
    bool stop = false;
    for (int n = i; n <= lastParagraph && !stop; ++n) {
        FTParagraph* p = paragraphs[size_t(n)].get();
        for (int k = 0; k < p->getProxyItemCount(); ++k) {
            auto slice = p->getProxyItem(k);
            int e = slice->getAbsolutePage();
            if (e < cur)
                continue;
            if (e > cur) {
                if (e > lastPage && !force) {
                    stop = true;
                    break;
                }
                while (int(pages.size()) <= e)
                    newPageAt(int(pages.size()));
                cur = e;
                pages[size_t(cur)]->clear();
                ++lastComposition.rebuiltPages;
            }
            pages[size_t(cur)]->addParagraph(slice);
        }
    }
    if (paragraphs.back()->getProxyItemCount() > 0) {
        int lastUsed = paragraphs.back()->getLastProxyPage();
        while (int(pages.size()) - 1 > std::max(lastUsed, 0)) {
            pages.back()->clear();
            pages.pop_back();
        }
    }
}

int FTDocument::findStartParagraph(int page) const
{
    int hi = getParagraphCount() - 1, lo = 0;
    int n = hi / 2;
    while (lo <= hi) {
        if (paragraphs[size_t(n)]->hasPageProxy(page))
            break;
        if (page < paragraphs[size_t(n)]->getFirstProxyPage())
            hi = n - 1;
        else
            lo = n + 1;
        n = (hi - lo) / 2 + lo;
    }
    n = std::clamp(n, 0, std::max(getParagraphCount() - 1, 0));
    while (n >= 0 && paragraphs[size_t(n)]->hasPageProxy(page))
        --n;
    return std::max(n, 0);
}

void FTDocument::composeNormalViewPages()
{
    if (dirtyIndexes.empty() && !allPagesDirty)
        return;
    // One page holds one slice per paragraph, in order. It is built again
    // only when the paragraphs it lists changed; otherwise the slices of the
    // recomposed paragraphs (which composing takes off the page) come back
    // in their places.
    bool rebuild = allPagesDirty || pages.size() != 1 || pages.front()->getParagraphCount() != getParagraphCount();
    allPagesDirty = false;
    std::vector<int> composed = getDirtyIndexes();
    int first = 0, last = 0;
    bool heightChanged = false;
    composeParagraphs(first, last, heightChanged);
    if (paragraphs.empty())
        return;
    if (rebuild) {
        clearPages();
        FTPage* page = newPageAt(0);
        ++lastComposition.rebuiltPages;
        for (const auto& p : paragraphs) {
            p->addFullProxy(0, -1.0);
            ++lastComposition.slicedParagraphs;
            page->addParagraph(p->getProxyItem(0));
        }
    } else {
        FTPage* page = pages.front().get();
        for (int i : composed) {
            FTParagraph* p = getParagraph(i);
            if (!p)
                continue;
            p->addFullProxy(0, -1.0);
            ++lastComposition.slicedParagraphs;
            page->insertParagraph(i, p->getProxyItem(0));
        }
    }
    // Laid out at scale 1; drawing places the slices again at its own scale.
    setNormalViewLength(pages.front()->computePositions(1.0) / resolution);
}

FTPage* FTDocument::addNewPage(int page, bool)
{
    if (page >= 0 && page < int(pages.size())) {
        pages[size_t(page)]->clear();
        return pages[size_t(page)].get();
    }
    return newPageAt(int(pages.size()));
}

void FTDocument::clearPages()
{
    for (const auto& page : pages)
        page->clear();
    pages.clear();
}

void FTDocument::clearParagraphProxies()
{
    for (const auto& p : paragraphs)
        p->clearProxies(-1);
}

FTPage* FTDocument::getPage(int index) const
{
    if (index < 0 || index >= int(pages.size()))
        return nullptr;
    return pages[size_t(index)].get();
}

FTPage* FTDocument::getPageClamped(int index) const
{
    if (pages.empty())
        return nullptr;
    return pages[size_t(std::clamp(index, 0, int(pages.size()) - 1))].get();
}

double FTDocument::pageStep() const
{
    double s = parentControl ? parentControl->getScale() : 1.0;
    return s * getPageHeightLength() + pageSpace;
}

int FTDocument::findVisiblePage(int y) const
{
    if (parentControl && !parentControl->isPageViewMode())
        return 0;
    // The exact step, so that pages far down a long letter are found where
    // they are drawn at any zoom.
    double d = pageStep();
    return d <= 0 ? 0 : FTNumeric::toInt32(y / d);
}

bool FTDocument::isPageVisible(int page, int y, int height) const
{
    int top = std::abs(y);
    if (page < findVisiblePage(top))
        return false;
    return page <= findVisiblePage(top + height);
}

int FTDocument::getPageTop(int page, double scale) const
{
    return FTNumeric::toInt32(page * (scale * getPageHeightLength() + pageSpace));
}

int FTDocument::getStartOfPageDistance(int page) const
{
    return FTNumeric::toInt32(page * pageStep());
}

double FTDocument::getTotalPageLength() const
{
    double s = parentControl ? parentControl->getScale() : 1.0;
    if (!parentControl || parentControl->isPageViewMode())
        return getNumberOfPages() * pageStep();
    return getPageHeightLength() * std::min(s, 1.0) + FTUtilities::scaleInches(margins.top + margins.bottom, s, 72);
}

FTPage* FTDocument::findPageContainingPicture(const FTPicture* picture) const
{
    if (!picture)
        return nullptr;
    for (const auto& page : pages)
        if (page->containsPicture(picture->getId()))
            return page.get();
    return nullptr;
}

FTParagraph* FTDocument::findParagraphContainingPicture(const FTPicture* picture) const
{
    for (const auto& p : paragraphs)
        if (p->containsPicture(picture))
            return p.get();
    return nullptr;
}

int FTDocument::findParagraphIndex(int id) const
{
    for (int i = 0; i < getParagraphCount(); ++i)
        if (paragraphs[size_t(i)]->getId() == id)
            return i;
    return -1;
}

int FTDocument::findParagraphOffset(int id)
{
    int sum = 0;
    for (const auto& p : paragraphs) {
        if (p->getId() == id)
            return sum;
        sum += p->getLength();
    }
    return -1;
}

int FTDocument::findParagraphHeightOffset(int id) const
{
    if (paragraphs.empty())
        return -1;
    if (paragraphs.front()->getId() == id)
        return 0;
    int h = FTNumeric::toInt32(paragraphs.front()->getHeight(false));
    for (int i = 1; i < getParagraphCount(); ++i) {
        if (paragraphs[size_t(i)]->getId() == id)
            return h;
        h = FTNumeric::toInt32(h + paragraphs[size_t(i)]->getHeight(true));
    }
    return -1;
}

int FTDocument::findParagraphPage(FTParagraph* paragraph, int offset, bool bias, int hintPage) const
{
    if (!paragraph || pages.empty())
        return 0;
    int line = 0, inLine = 0;
    paragraph->findLine(0, offset, bias, line, inLine);
    auto search = [&](int from, int to) {
        for (int i = from; i <= to; ++i) {
            const auto& page = pages[size_t(i)];
            for (int k = 0; k < page->getParagraphCount(); ++k) {
                auto slice = page->getParagraph(k);
                FTParagraph* parent = slice->getParent();
                if (parent && parent->getId() == paragraph->getId() && slice->getLineStart() <= line
                    && line <= slice->getLineEnd())
                    return i;
            }
        }
        return -1;
    };
    int last = getNumberOfPages() - 1;
    int found = -1;
    if (hintPage != -1)
        found = search(std::max(hintPage - 1, 0), std::min(hintPage + 1, last));
    if (found < 0)
        found = search(0, last);
    return std::max(found, 0);
}

FTInsertionOffset FTDocument::findPageOffset(int pageIndex, double x, double y) const
{
    FTInsertionOffset result(const_cast<FTDocument*>(this));
    result.clear();
    FTPage* page = getPage(pageIndex);
    if (!page || page->getParagraphCount() == 0)
        return result;
    auto slice = page->findSliceAt(y);
    FTParagraph* p = slice->getParent();
    if (!p)
        return result;
    double top = std::max(slice->getComposePosition(), 0.0);
    int offset = slice->findOffset(x - p->getLeftMarginWidth(), y - top, 1.0, slice->includesBeforeSpace());
    return FTInsertionOffset(const_cast<FTDocument*>(this), p->getAbsoluteIndex(), offset, false);
}

void FTDocument::setPageSize(double width, double height)
{
    docMargins.pageWidth = width;
    docMargins.pageHeight = height;
    adjustClippingPage();
}

void FTDocument::setDocumentMargins(const FTUtilities::DocumentMargins& d)
{
    docMargins = d;
    adjustClippingPage();
}

void FTDocument::checkPictureSizes()
{
    for (const auto& p : paragraphs)
        p->checkPictureSizes();
}

void FTDocument::scale()
{
    markAllParagraphsDirty();
    notifyChangeScale();
}

void FTDocument::notifyChangeScale()
{
    for (const auto& p : paragraphs)
        p->notifyChangeScale();
}

void FTDocument::setMargins(double left, double right, double top, double bottom)
{
    setLeftMargin(left);
    setRightMargin(right);
    setTopMargin(top);
    setBottomMargin(bottom);
    markAllParagraphsDirty();
}

double FTDocument::getMarginWidth() const
{
    return std::max(docMargins.pageWidth - margins.right - margins.left, minimumTextExtent);
}

double FTDocument::getMarginHeight() const
{
    return std::max(docMargins.pageHeight - margins.bottom - margins.top, minimumTextExtent);
}

double FTDocument::getPageWidthLength() const
{
    return docMargins.pageWidth * (parentControl ? parentControl->GetResolution() : 72.0);
}

int FTDocument::getPageHeightLength() const
{
    double r = parentControl ? parentControl->GetResolution() : 72.0;
    if (!parentControl || parentControl->isPageViewMode())
        return FTNumeric::toInt32(docMargins.pageHeight * r);
    return FTNumeric::toInt32(normalViewPageHeight * r);
}

Color FTDocument::getPageBorderColor(int index) const
{
    return borderColors[std::clamp(index, 0, 6)];
}

void FTDocument::computeBorderColors(const Color& base)
{
    // Seven shades of the base colour, darkest first.
    for (int i = 0; i < 7; ++i) {
        double f = (i + 1) * 0.125;
        borderColors[i] = Color::RGB(FTNumeric::toInt32(base.Red * f), FTNumeric::toInt32(base.Green * f),
                                     FTNumeric::toInt32(base.Blue * f));
    }
}
