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
#include <array>
#include <exception>
#include <future>
#include <memory>
#include <optional>
#include <unordered_map>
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
// the end numbers) is made anew each time.
struct KeptBlock
{
    std::vector<uint64_t> revisions;
    std::optional<RTFKeptParagraphs> rtf;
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
    // The blocks of the last making not yet taken, by their first
    // paragraph's revision, and those this making has made or taken, in
    // the letter's order.
    std::unordered_map<uint64_t, KeptBlock> earlier;
    std::vector<KeptBlock> blocks;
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

// The blocks as the last making left them.
std::vector<KeptBlock>& Kept()
{
    static std::vector<KeptBlock> kept;
    return kept;
}

void BeginAgain(Making& m, FTDocument& document)
{
    m.changes = m.source.changes();
    if (m.writer)
        m.abandoned.push_back(std::move(m.writer));
    m.writer = std::make_unique<RTFWriter>();
    document.startRTF(*m.writer);
    for (KeptBlock& block : Kept())
        m.earlier.emplace(block.revisions.front(), std::move(block));
    Kept().clear();
    for (KeptBlock& block : m.blocks)
        m.earlier.emplace(block.revisions.front(), std::move(block));
    m.blocks.clear();
    m.next = 0;
    m.sliced = false;
}

// Whether the paragraphs from `first` on are those `block` holds, as they
// stood. Each paragraph lies in memory of its own: their revisions are
// read first, with no test between the reads, so that the memory fetches
// them side by side rather than one after another.
bool Holds(const FTDocument& document, size_t first, const KeptBlock& block)
{
    const size_t count = block.revisions.size();
    if (first + count > size_t(document.getParagraphCount()))
        return false;
    std::array<const FTParagraph*, BlockParagraphs> paragraphs{};
    for (size_t i = 0; i < count; ++i)
        paragraphs[i] = document.getParagraph(int(first + i));
    std::array<uint64_t, BlockParagraphs> revisions{};
    for (size_t i = 0; i < count; ++i)
        revisions[i] = paragraphs[i]->getRevision();
    return std::equal(block.revisions.cbegin(), block.revisions.cend(), revisions.cbegin());
}

// Writes the next block of the letter: the one kept from the last making
// when its paragraphs are the same and its fonts and colours keep their
// numbers, else one made anew up to where a kept one begins.
void WriteBlock(Making& m, FTDocument& document)
{
    const auto count = size_t(document.getParagraphCount());
    const auto found = m.earlier.find(document.getParagraph(int(m.next))->getRevision());
    std::optional<size_t> end;
    if (found != m.earlier.end()) {
        KeptBlock& block = found->second;
        if (Holds(document, m.next, block)) {
            end = m.next + block.revisions.size();
            if (block.rtf && m.writer->writeKept(*block.rtf)) {
                m.next = *end;
                m.blocks.push_back(std::move(block));
                m.earlier.erase(found);
                return;
            }
        }
        m.earlier.erase(found);
    }
    KeptBlock block;
    m.writer->beginKeeping();
    int characters = 0;
    const auto ends = [&] {
        if (m.next == count)
            return true;
        if (end)
            return m.next == *end;
        return characters >= BlockCharacters || block.revisions.size() >= BlockParagraphs
               || (characters >= BlockCharacters / 4
                   && m.earlier.contains(document.getParagraph(int(m.next))->getRevision()));
    };
    do {
        FTParagraph& paragraph = *document.getParagraph(int(m.next++));
        paragraph.getRTF(*m.writer);
        // Making it may have joined its runs: kept as it now stands.
        block.revisions.push_back(paragraph.getRevision());
        characters += paragraph.getLength() + 1;
    } while (!ends());
    block.rtf = m.writer->endKeeping();
    m.blocks.push_back(std::move(block));
}

// Whether the blocks made are the letter's paragraphs as they stand.
bool StillTheLetter(const Making& m, const FTDocument& document)
{
    size_t first = 0;
    for (const KeptBlock& block : m.blocks) {
        if (!Holds(document, first, block))
            return false;
        first += block.revisions.size();
    }
    return first == size_t(document.getParagraphCount());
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
        if (m.source.changes() == m.changes && (!m.sliced || StillTheLetter(m, *document))) {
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
