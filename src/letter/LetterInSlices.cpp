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
#include <chrono>
#include <future>
#include <memory>
#include <utility>
#include <vector>

namespace ModuleGlobals {

namespace {

// The letter's paragraphs as taken, one for each paragraph in its order.
using Taken = std::vector<std::shared_ptr<const RTFParagraph>>;

// What the writer job gets: the head of the letter's RTF and its
// paragraphs as taken (no writer: the letter went, nothing to write), what
// it says once it has done with them, and the list the last write kept and
// this one did not take over, whose memory its thread lets go (a long
// letter's paragraphs take milliseconds).
struct Made
{
    std::unique_ptr<RTFWriter> writer;
    std::shared_ptr<const Taken> paragraphs;
    std::shared_ptr<std::promise<void>> done;
    std::shared_ptr<Taken> letGo;
};

// The list the last write took, kept for the next: where a paragraph keeps
// the RTF it kept then, its place in the list holds it already, and taking
// it costs a look at the paragraph; the list is taken over once the writer
// has done with it.
struct Kept
{
    std::shared_ptr<Taken> paragraphs;
    std::future<void> done;
};

Kept& LastTaken()
{
    static Kept kept;
    return kept;
}

struct Making
{
    LetterSource source;
    double began = 0; // when the first taking began (microseconds)
    unsigned long long changes = 0;
    std::unique_ptr<RTFWriter> writer;
    std::shared_ptr<Taken> taken;
    size_t next = 0; // the paragraphs before it are taken
    // The paragraphs as they stood when this taking began: a letter whose
    // paragraphs are others at the end changed, told or not.
    std::vector<const FTParagraph*> paragraphs;
    std::promise<Made> made;
    Timer timer;
};

std::unique_ptr<Making>& Pending()
{
    static std::unique_ptr<Making> pending;
    return pending;
}

std::vector<const FTParagraph*> ParagraphsOf(FTDocument& document)
{
    std::vector<const FTParagraph*> paragraphs(size_t(document.getParagraphCount()));
    for (size_t i = 0; i < paragraphs.size(); ++i)
        paragraphs[i] = document.getParagraph(int(i));
    return paragraphs;
}

// The list to take the paragraphs into: the last write's when it is as
// long and its writer has done with it, else a new one.
std::shared_ptr<Taken> ListFor(size_t paragraphs)
{
    Kept& kept = LastTaken();
    if (kept.paragraphs && kept.paragraphs->size() == paragraphs
        && kept.done.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
        return std::exchange(kept.paragraphs, nullptr);
    return std::make_shared<Taken>(paragraphs);
}

void BeginAgain(Making& m, FTDocument& document)
{
    m.changes = m.source.changes();
    m.writer = std::make_unique<RTFWriter>();
    document.startRTF(*m.writer);
    m.paragraphs = ParagraphsOf(document);
    if (!m.taken || m.taken->size() != m.paragraphs.size())
        m.taken = ListFor(m.paragraphs.size());
    m.next = 0;
}

// Ends the taking, handing the writer job the letter (no writer: nothing
// to write) or the failure to take it. The making goes at the next one's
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
    Made delivered;
    if (made) {
        auto done = std::make_shared<std::promise<void>>();
        std::shared_ptr<Taken> letGo = std::exchange(LastTaken(), {m.taken, done->get_future()}).paragraphs;
        delivered = {std::move(m.writer), std::move(m.taken), std::move(done), std::move(letGo)};
    }
    Settle([&delivered](std::promise<Made>& promise) { promise.set_value(std::move(delivered)); });
}

// Takes the paragraphs until `deadline` (microseconds; none: to the end).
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
        // A place that holds what its paragraph keeps is left as it is: a
        // look at the paragraph, which the processor makes for many at
        // once. The clock is read after each paragraph written now, and
        // now and then among the others.
        Taken& taken = *m.taken;
        int sinceClock = 0;
        while (m.next < taken.size()) {
            FTParagraph& paragraph = *document->getParagraph(int(m.next));
            std::shared_ptr<const RTFParagraph>& place = taken[m.next++];
            const bool kept = paragraph.hasRTFParagraph();
            if (!place || place.get() != paragraph.keptRTFParagraph())
                place = paragraph.getRTFParagraph();
            if (deadline > 0 && (!kept || ++sinceClock == 1024)) {
                sinceClock = 0;
                if (Microseconds() >= deadline)
                    break;
            }
        }
        if (m.next < taken.size())
            return; // the next slice goes on
        if (!changed()) {
            Deliver(true);
            return;
        }
        BeginAgain(m, *document);
        if (deadline > 0)
            return; // the next slice takes it again
    }
}

// A failure to take it is the write's: the writer job says it.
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
    EnsureDataFolder();
    auto m = std::make_unique<Making>();
    m->source = source;
    m->began = Microseconds();
    auto made = std::make_shared<std::future<Made>>(m->made.get_future());
    m->timer.AddActionHandler([](Timer&) { MakeSlice(); });
    m->timer.SetPeriod(0);
    m->timer.SetMode(Timer::ModeMultiple);
    Pending() = std::move(m);
    DefaultLetterWriter().Submit([file = DefaultLetterFile(), made] {
        Made letter = made->get();
        if (!letter.writer)
            return QString();
        RTFWriter& rtf = *letter.writer;
        // Room for the whole at once.
        qsizetype size = 0;
        for (const auto& paragraph : *letter.paragraphs)
            size += paragraph->rtf.size() + 8;
        rtf.reserve(size + 4096);
        for (const auto& paragraph : *letter.paragraphs)
            rtf.addParagraph(paragraph);
        letter.done->set_value(); // the list is the next write's
        try {
            TextFile::WriteBytes(file, rtf.getRTF());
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

} // namespace ModuleGlobals
