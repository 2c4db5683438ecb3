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

struct Making
{
    LetterSource source;
    double began = 0; // when the first making began (microseconds)
    unsigned long long changes = 0;
    std::unique_ptr<RTFWriter> writer;
    std::vector<std::unique_ptr<RTFWriter>> abandoned;
    // The paragraphs as they stood when this making began: a letter whose
    // paragraphs are others at the end changed, told or not.
    std::vector<const FTParagraph*> paragraphs;
    size_t next = 0;
    std::promise<Made> made;
    Timer timer;
};

std::unique_ptr<Making>& Pending()
{
    static std::unique_ptr<Making> pending;
    return pending;
}

// Each paragraph's RTF as it was last made, by the paragraph's revision,
// so that a write makes again only the paragraphs that changed since (a
// key typed costs the same in any letter); the file is still the whole
// letter, byte for byte what making all of it gives.
struct KeptRTF
{
    struct Entry
    {
        RTFKeptParagraph rtf;
        unsigned long long madeIn = 0; // the last making that wrote it
    };
    std::unordered_map<uint64_t, Entry> byRevision;
    unsigned long long making = 0;

    void write(RTFWriter& writer, FTParagraph& paragraph)
    {
        const auto found = byRevision.find(paragraph.getRevision());
        if (found != byRevision.end() && writer.writeKept(found->second.rtf)) {
            found->second.madeIn = making;
            return;
        }
        paragraph.getRTF(writer);
        // Making it may have joined its runs: kept as it now stands.
        if (std::optional<RTFKeptParagraph> made = writer.keepParagraph())
            byRevision[paragraph.getRevision()] = {std::move(*made), making};
    }
    // The paragraphs that changed leave their old RTF behind: let go once
    // they would outnumber the letter's.
    void forgetStale(size_t paragraphs)
    {
        if (byRevision.size() <= 2 * paragraphs + 64)
            return;
        std::erase_if(byRevision, [this](const auto& entry) { return entry.second.madeIn != making; });
    }
};

KeptRTF& Kept()
{
    static KeptRTF kept;
    return kept;
}

std::vector<const FTParagraph*> ParagraphsOf(FTDocument& document)
{
    std::vector<const FTParagraph*> paragraphs(size_t(document.getParagraphCount()));
    for (size_t i = 0; i < paragraphs.size(); ++i)
        paragraphs[i] = document.getParagraph(int(i));
    return paragraphs;
}

void BeginAgain(Making& m, FTDocument& document)
{
    m.changes = m.source.changes();
    if (m.writer)
        m.abandoned.push_back(std::move(m.writer));
    m.writer = std::make_unique<RTFWriter>();
    ++Kept().making;
    document.startRTF(*m.writer);
    m.paragraphs = ParagraphsOf(document);
    m.next = 0;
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
    const auto changed = [&] { return m.source.changes() != m.changes || ParagraphsOf(*document) != m.paragraphs; };
    if (!m.writer || m.source.changes() != m.changes || size_t(document->getParagraphCount()) != m.paragraphs.size())
        BeginAgain(m, *document);
    for (;;) {
        while (m.next < m.paragraphs.size() && (deadline <= 0 || Microseconds() < deadline))
            Kept().write(*m.writer, *document->getParagraph(int(m.next++)));
        if (m.next < m.paragraphs.size())
            return; // the next slice goes on
        if (!changed()) {
            Kept().forgetStale(m.paragraphs.size());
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
            TextFile::WriteBytes(file, letter.writer->getRTF());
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
