#include "letter/LetterInSlices.h"

#include "app/DataFolder.h"
#include "formattedtext/control/FormattedText.h"
#include "formattedtext/model/FTDocument.h"
#include "formattedtext/model/FTParagraph.h"
#include "framework/core/Ticks.h"
#include "framework/core/Timer.h"
#include "framework/io/TextFile.h"
#include "letter/LetterFiles.h"
#include "letter/LetterStorage.h"
#include "rtf/RTFWriter.h"

#include <algorithm>
#include <exception>
#include <future>
#include <limits>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace LetterModule {

namespace {

// What the writer job gets: the letter's RTF as made (nil: the letter
// went, nothing to write), and the makings begun again, whose memory the
// writer's thread lets go (a long letter's takes milliseconds).
struct Made
{
    std::unique_ptr<RTFWriter> writer;
    std::vector<std::unique_ptr<RTFWriter>> abandoned;
};

// The letter's RTF as it was last made, kept in blocks of paragraphs, each
// under its paragraphs' revisions (FTParagraph::getRevision, new at every
// change of one), so that a write makes again only the blocks whose
// paragraphs changed, checks the fonts and colours once a block, and hands
// the file each block's bytes as they stand: a key typed costs the same in
// any letter, and the file is still the whole letter, byte for byte what
// making all of it gives. A block that names a style or a link (which only
// the end numbers) is made anew each time. Which blocks changed is learnt
// from the revisions the letter says it replaced (FTDocument::takeReplaced:
// a paragraph changed or taken out, or one put in beside it), not by
// reading every paragraph: a block none of whose revisions was replaced
// still holds its paragraphs, in order and together, and the blocks stand
// in the order they were made, so one that follows a block taken as it
// stood begins where that one ends. Only where blocks were made anew is a
// kept block looked for among the paragraphs.
struct KeptBlock
{
    std::vector<uint64_t> revisions;
    uint64_t lowest = std::numeric_limits<uint64_t>::max();
    uint64_t highest = 0;
    std::optional<RTFKeptParagraphs> rtf;
    // Whether it begins where the block before it among those kept ends
    // (the first: where the letter begins).
    bool follows = true;
    // Whether the making that has it made it.
    bool madeNow = false;
};

// A block ends once its paragraphs hold this many characters, or are this
// many; a block made anew takes in the next kept one while it is smaller
// than a quarter of that, so that edits never leave the letter in many
// small blocks.
constexpr int BlockCharacters = 16 * 1024;
constexpr size_t BlockParagraphs = 256;

struct Making
{
    LetterSource source;
    double began = 0; // when the first making began (microseconds)
    unsigned long long changes = 0;
    std::unique_ptr<RTFWriter> writer;
    std::vector<std::unique_ptr<RTFWriter>> abandoned;
    // The blocks of the last making none of whose revisions was replaced,
    // in the letter's order, from `cursor` on not yet taken or passed, and
    // those this making has made or taken.
    std::vector<KeptBlock> earlier;
    size_t cursor = 0;
    std::vector<KeptBlock> blocks;
    // Whether the next paragraph is where the block before earlier[cursor]
    // ended (or the letter's start).
    bool aligned = true;
    // The revisions the letter replaced since the blocks were last sorted.
    FTDocument::ReplacedRevisions replaced;
    // Where each run of blocks taken as they stood ended, and the revision
    // of its last paragraph, looked at once the making ends: a paragraph
    // put in on a road the record missed cannot shift them unseen. Whether
    // the last block was taken so.
    std::vector<std::pair<size_t, uint64_t>> runEnds;
    bool lastTaken = false;
    size_t next = 0; // the next paragraph's index
    // Whether the event loop ran while it was made: the letter may have
    // changed under it, told or not.
    bool sliced = false;
    std::promise<Made> made;
    Timer timer;
};

std::unique_ptr<Making>& Pending()
{
    static std::unique_ptr<Making> pending;
    return pending;
}

// The blocks as the last making left them, and the letter they are of.
std::vector<KeptBlock>& Kept()
{
    static std::vector<KeptBlock> kept;
    return kept;
}

const FTDocument*& KeptLetter()
{
    static const FTDocument* letter = nullptr;
    return letter;
}

void TakeReplaced(Making& m, FTDocument& document)
{
    FTDocument::ReplacedRevisions taken = document.takeReplaced();
    m.replaced.complete = m.replaced.complete && taken.complete;
    m.replaced.revisions.insert(m.replaced.revisions.end(), taken.revisions.cbegin(), taken.revisions.cend());
}

// Whether a paragraph of the block changed, went or had one put beside it
// since it was made.
bool Replaced(const Making& m, const KeptBlock& block)
{
    if (!m.replaced.complete)
        return true;
    return std::ranges::any_of(m.replaced.revisions, [&block](uint64_t revision) {
        return revision >= block.lowest && revision <= block.highest
               && std::ranges::find(block.revisions, revision) != block.revisions.end();
    });
}

void BeginAgain(Making& m, FTDocument& document)
{
    m.changes = m.source.changes();
    if (m.writer)
        m.abandoned.push_back(std::move(m.writer));
    m.writer = std::make_unique<RTFWriter>();
    document.startRTF(*m.writer);
    TakeReplaced(m, document);
    if (KeptLetter() != &document) {
        m.replaced.complete = false;
        KeptLetter() = &document;
    }
    // In the letter's order: those made so far, then those not reached
    // (at the first beginning, the last making's).
    std::vector<KeptBlock> order = std::move(m.blocks);
    m.blocks.clear();
    if (m.cursor < m.earlier.size())
        m.earlier[m.cursor].follows = m.earlier[m.cursor].follows && m.aligned;
    for (size_t i = m.cursor; i < m.earlier.size(); ++i)
        order.push_back(std::move(m.earlier[i]));
    m.earlier.clear();
    if (order.empty())
        order = std::move(Kept());
    Kept().clear();
    // Those replaced go; the one after each no longer follows a kept one.
    size_t kept = 0;
    bool follows = true;
    for (KeptBlock& block : order) {
        if (Replaced(m, block)) {
            follows = false;
            continue;
        }
        block.follows = block.follows && follows;
        block.madeNow = false;
        follows = true;
        if (&order[kept] != &block)
            order[kept] = std::move(block);
        ++kept;
    }
    order.resize(kept);
    m.earlier = std::move(order);
    m.blocks.reserve(m.earlier.size() + 1);
    m.replaced = {};
    m.runEnds.clear();
    m.lastTaken = false;
    m.cursor = 0;
    m.aligned = true;
    m.next = 0;
    m.sliced = false;
}

// Whether earlier[cursor] begins at the next paragraph: known when it
// follows the block before it, which the making has just passed, else
// found there.
bool NextKeptStandsHere(const Making& m, const FTDocument& document)
{
    if (m.cursor == m.earlier.size())
        return false;
    const KeptBlock& block = m.earlier[m.cursor];
    if (m.next + block.revisions.size() > size_t(document.getParagraphCount()))
        return false;
    return (m.aligned && block.follows)
           || document.getParagraph(int(m.next))->getRevision() == block.revisions.front();
}

void EndRun(Making& m)
{
    if (m.lastTaken)
        m.runEnds.emplace_back(m.next - 1, m.blocks.back().revisions.back());
    m.lastTaken = false;
}

// Writes the next block of the letter: the next one kept from the last
// making when it stands here and its fonts and colours keep their
// numbers, else one made anew up to where a kept one begins.
void WriteBlock(Making& m, FTDocument& document)
{
    const auto count = size_t(document.getParagraphCount());
    std::optional<size_t> end;
    if (NextKeptStandsHere(m, document)) {
        KeptBlock& block = m.earlier[m.cursor++];
        end = m.next + block.revisions.size();
        m.aligned = true;
        if (block.rtf && m.writer->writeKept(*block.rtf)) {
            m.next = *end;
            block.follows = true;
            m.blocks.push_back(std::move(block));
            m.lastTaken = true;
            return;
        }
    }
    EndRun(m);
    KeptBlock block;
    m.writer->beginKeeping();
    int characters = 0;
    // Whether the next paragraph begins the next kept block, passed over
    // (and made anew with this one) while this one is small.
    const auto atKept = [&] {
        while (m.cursor < m.earlier.size()
               && document.getParagraph(int(m.next))->getRevision() == m.earlier[m.cursor].revisions.front()) {
            if (characters >= BlockCharacters / 4)
                return true;
            ++m.cursor;
        }
        return false;
    };
    const auto ends = [&] {
        if (m.next == count)
            return true;
        if (end)
            return m.next == *end;
        return characters >= BlockCharacters || block.revisions.size() >= BlockParagraphs || atKept();
    };
    do {
        FTParagraph& paragraph = *document.getParagraph(int(m.next++));
        paragraph.getRTF(*m.writer);
        // Making it may have joined its runs: kept as it now stands.
        block.revisions.push_back(paragraph.getRevision());
        block.lowest = std::min(block.lowest, block.revisions.back());
        block.highest = std::max(block.highest, block.revisions.back());
        characters += paragraph.getLength() + 1;
    } while (!ends());
    if (!end)
        m.aligned = false;
    block.madeNow = true;
    block.rtf = m.writer->endKeeping();
    m.blocks.push_back(std::move(block));
}

// Whether the paragraphs from `first` on are those `block` holds: its
// first and last ones stand there, so those between them do too (what is
// put in between moves the last one).
bool Holds(const FTDocument& document, size_t first, const KeptBlock& block)
{
    const size_t count = block.revisions.size();
    return first + count <= size_t(document.getParagraphCount())
           && document.getParagraph(int(first))->getRevision() == block.revisions.front()
           && document.getParagraph(int(first + count - 1))->getRevision() == block.revisions.back();
}

// Whether the blocks made are the letter's paragraphs as they stand: none
// replaced since, none left out, and each run of blocks taken as they stood
// ending where it should. When the event loop ran between slices, the
// blocks made anew are looked at where they stand too. When the letter is
// not what its record told, the next making makes every block anew.
bool StillTheLetter(Making& m, FTDocument& document)
{
    TakeReplaced(m, document);
    EndRun(m);
    size_t paragraphs = 0;
    bool placed = true;
    for (const KeptBlock& block : m.blocks) {
        if (Replaced(m, block))
            return false;
        placed = placed && !(m.sliced && block.madeNow && !Holds(document, paragraphs, block));
        paragraphs += block.revisions.size();
    }
    placed = placed && paragraphs == size_t(document.getParagraphCount())
             && std::ranges::all_of(m.runEnds, [&document](const auto& runEnd) {
                    return document.getParagraph(int(runEnd.first))->getRevision() == runEnd.second;
                });
    if (!placed)
        m.replaced.complete = false;
    return placed;
}

// Ends the making, handing the writer job its RTF (nil: nothing to
// write) or the failure to make it. The making goes at the next one's
// start, when its timer is surely not firing.
std::unique_ptr<Making>& Spent()
{
    static std::unique_ptr<Making> spent;
    return spent;
}

void Settle(const std::function<void(std::promise<Made>&)>& settle)
{
    Spent() = std::move(Pending());
    Spent()->timer.SetMode(Timer::ModeOff);
    settle(Spent()->made);
}

void Deliver(bool made)
{
    Making& m = *Pending();
    Made delivered{made ? std::move(m.writer) : nullptr, std::move(m.abandoned)};
    Settle([&delivered](std::promise<Made>& promise) { promise.set_value(std::move(delivered)); });
}

// Makes the RTF until `deadline` (microseconds; none: to the end).
void MakeUntil(double deadline)
{
    Making& m = *Pending();
    FormattedText* letter = m.source.letter();
    FTDocument* document = letter ? letter->getDoc() : nullptr;
    if (!document) {
        Deliver(false);
        return;
    }
    if (!m.writer || m.source.changes() != m.changes)
        BeginAgain(m, *document);
    for (;;) {
        while (m.next < size_t(document->getParagraphCount()) && (deadline <= 0 || Microseconds() < deadline))
            WriteBlock(m, *document);
        if (m.next < size_t(document->getParagraphCount())) {
            m.sliced = true;
            return; // the next slice goes on
        }
        if (m.source.changes() == m.changes && StillTheLetter(m, *document)) {
            // The page set-up may have changed between slices untold too.
            document->putPageSetUp(*m.writer);
            Kept() = std::move(m.blocks);
            m.earlier.clear();
            Deliver(true);
            return;
        }
        BeginAgain(m, *document);
        if (deadline > 0)
            return; // the next slice makes it again
    }
}

// A failure to make it is the write's: the writer job says it.
void MakeGuarded(double deadline)
{
    try {
        MakeUntil(deadline);
    } catch (...) {
        if (Pending()) {
            const std::exception_ptr failure = std::current_exception();
            Settle([&failure](std::promise<Made>& promise) { promise.set_exception(failure); });
        }
    }
}

void MakeSlice()
{
    const double now = Microseconds();
    const bool patient = now - Pending()->began < PatienceMilliseconds * 1000.0;
    MakeGuarded(patient ? now + SliceMicroseconds : 0);
}

} // namespace

void WriteDefaultLetterInSlices(const LetterSource& source)
{
    FinishDefaultLetterNow(); // one write at a time
    Spent().reset();
    ModuleGlobals::EnsureDataFolder();
    auto m = std::make_unique<Making>();
    m->source = source;
    m->began = Microseconds();
    auto made = std::make_shared<std::future<Made>>(m->made.get_future());
    m->timer.AddActionHandler([](Timer&) { MakeSlice(); });
    m->timer.SetPeriod(0);
    m->timer.SetMode(Timer::ModeMultiple);
    Pending() = std::move(m);
    DefaultLetterWriter().Submit([file = DefaultLetterFile(), made] {
        const Made letter = made->get();
        if (!letter.writer)
            return QString();
        try {
            TextFile::WritePieces(file, letter.writer->getPieces());
            return QString();
        } catch (const IOException& error) {
            return error.Message;
        }
    });
}

void FinishDefaultLetterNow()
{
    if (Pending())
        MakeGuarded(0);
}

bool DefaultLetterBeingMade()
{
    return Pending() != nullptr;
}

} // namespace LetterModule
