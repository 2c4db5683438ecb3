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
#include <vector>

namespace ModuleGlobals {

namespace {

// What the writer job gets: the head of the letter's RTF and its
// paragraphs as recorded (no writer: the letter went, nothing to write).
struct Made
{
    std::unique_ptr<RTFWriter> writer;
    std::vector<std::shared_ptr<const RTFParagraph>> paragraphs;
};

struct Making
{
    LetterSource source;
    double began = 0; // when the first taking began (microseconds)
    unsigned long long changes = 0;
    Made letter;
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

void BeginAgain(Making& m, FTDocument& document)
{
    m.changes = m.source.changes();
    m.letter.writer = std::make_unique<RTFWriter>();
    document.startRTF(*m.letter.writer);
    m.paragraphs = ParagraphsOf(document);
    m.letter.paragraphs.clear();
    m.letter.paragraphs.reserve(m.paragraphs.size());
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
    Made delivered = made ? std::move(m.letter) : Made();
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
    if (!m.letter.writer || m.source.changes() != m.changes
        || size_t(document->getParagraphCount()) != m.paragraphs.size())
        BeginAgain(m, *document);
    std::vector<std::shared_ptr<const RTFParagraph>>& taken = m.letter.paragraphs;
    for (;;) {
        // The clock is read after each paragraph recorded now, and now and
        // then among those taken as they were recorded (a pointer each).
        int sinceClock = 0;
        while (taken.size() < m.paragraphs.size()) {
            FTParagraph& paragraph = *document->getParagraph(int(taken.size()));
            const bool recorded = paragraph.hasRTFParagraph();
            taken.push_back(paragraph.getRTFParagraph());
            if (deadline > 0 && (!recorded || ++sinceClock == 256)) {
                sinceClock = 0;
                if (Microseconds() >= deadline)
                    break;
            }
        }
        if (taken.size() < m.paragraphs.size())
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
        for (const auto& paragraph : letter.paragraphs)
            size += paragraph->rtf.size() + 8;
        rtf.reserve(size + 4096);
        for (auto& paragraph : letter.paragraphs)
            rtf.addParagraph(std::move(paragraph));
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
