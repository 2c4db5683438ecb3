// Keys typed into a letter of 5 MB while the write-through writes it: at
// every look (WriteThrough::Period apart) that finds the last write ended,
// the letter is written as the program writes it (its RTF made a slice at
// a time between events, the file written on the letter's writer thread),
// as under unbroken typing. Each key is typed by a typist thread at its
// time, whatever the event loop is doing, and timed to the screen
// (KeysAtAPace.h), the median and the slowest tenth: beside the same keys
// with no write, beside the RTF made whole on the event loop (as the write
// was made before), and beside QTextEdit typing the same keys into the
// same letter, in one run.
#include "BenchMain.h"
#include "KeysAtAPace.h"
#include "RatioReporter.h"

#include "app/DataFolder.h"
#include "framework/Native.h"
#include "framework/app/Application.h"
#include "framework/core/Timer.h"
#include "framework/io/TextFile.h"
#include "letter/LetterFiles.h"
#include "letter/LetterInSlices.h"
#include "letter/LetterStorage.h"
#include "mainwindow/WriteThrough.h"

#include <QTemporaryDir>

#include <ctime>
#include <map>
#include <memory>

namespace {

using namespace KeysAtAPace;

constexpr qsizetype LetterBytes = 5 * 1024 * 1024;
// Enough keys that the slowest tenth holds those that met a write.
constexpr int TimedKeys = 100;

enum class Write { None, AsTheProgramDoes, OnTheEventLoop };

LetterWindow& letter()
{
    static LetterWindow window(FTLetter::generate(FTLetter::Text::Varied, LetterBytes));
    return window;
}

// The write-through's looks at the letter while the keys are typed.
class Looks
{
public:
    explicit Looks(Write write) : write(write)
    {
        if (write == Write::None)
            return;
        ModuleGlobals::EnsureDataFolder();
        letter().ft->OnTextChanged = [this] { ++changes; };
        timer.AddActionHandler([this](Timer&) { look(); });
        timer.SetPeriod(WriteThrough::Period);
        timer.SetMode(Timer::ModeMultiple);
    }
    ~Looks()
    {
        timer.SetMode(Timer::ModeOff);
        letter().ft->OnTextChanged = nullptr;
        LetterModule::WaitForDefaultLetter();
        LetterModule::DefaultLetterWriter().TakeOutcome();
    }
    int writes = 0;

private:
    void look()
    {
        const BackgroundWriter::Outcome outcome = LetterModule::DefaultLetterWriter().TakeOutcome();
        writing -= outcome.succeeded + int(outcome.failures.size());
        if (writing > 0)
            return;
        FormattedText& ft = *letter().ft;
        if (write == Write::AsTheProgramDoes) {
            LetterModule::WriteDefaultLetterInSlices({[] { return letter().ft; }, [this] { return changes; }});
        } else {
            LetterModule::DefaultLetterWriter().Submit(
                [file = LetterModule::DefaultLetterFile(), rtf = ft.getDoc()->getRTF()] {
                    TextFile::WriteBytes(file, rtf);
                    return QString();
                });
        }
        ++writing;
        ++writes;
    }

    Write write;
    Timer timer;
    int writing = 0;
    unsigned long long changes = 0;
};

void KeystrokeInTheLetter(benchmark::State& state)
{
    LetterWindow& w = letter();
    QWidget* widget = Native::Widget(*w.ft);
    focus(widget);
    if (!w.ft->getFocusState())
        state.SkipWithError("the control did not get the keyboard focus");
    std::vector<double> latencies;
    int writes = 0;
    for (auto _ : state) {
        Looks looks(Write(state.range(0)));
        latencies = typeFromATypist(widget, w.paints, TimedKeys);
        writes = looks.writes;
    }
    reportLatencies(state, latencies);
    state.counters["writes"] = writes;
    state.counters["paragraphs"] = w.ft->getDoc()->getParagraphCount();
}
BENCHMARK(KeystrokeInTheLetter)
    ->ArgName("write")
    ->Arg(int(Write::None))
    ->Arg(int(Write::AsTheProgramDoes))
    ->Arg(int(Write::OnTheEventLoop))
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(3);

void KeystrokeInQTextEdit(benchmark::State& state)
{
    auto edit = qtTwin(letter());
    focus(edit.get());
    std::vector<double> latencies;
    for (auto _ : state)
        latencies = typeFromATypist(edit.get(), edit->paints, TimedKeys);
    reportLatencies(state, latencies);
    state.counters["blocks"] = edit->document()->blockCount();
}
BENCHMARK(KeystrokeInQTextEdit)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

// The event loop's CPU for a key and the write it sets off, in a letter of
// 50 KB and of 20 MB: the key typed and drawn, then the letter's RTF made
// for the write as the program makes it (the file written on the writer's
// thread, outside this figure), one write for every key, as when each key
// comes after a pause. Both letters are written once before, as the
// program has written its letter before the first key. Beside it, the same
// with the letter's RTF made whole for each write (as every write was made
// before the paragraphs' RTF was kept).
void KeyAndItsWriteCpu(benchmark::State& state)
{
    static std::map<int64_t, std::unique_ptr<LetterWindow>> windows;
    std::unique_ptr<LetterWindow>& w = windows[state.range(0)];
    if (!w)
        w = std::make_unique<LetterWindow>(FTLetter::generate(FTLetter::Text::Varied, qsizetype(state.range(0))));
    ModuleGlobals::EnsureDataFolder();
    unsigned long long changes = 0;
    FormattedText* ft = w->ft;
    const bool whole = state.range(1) != 0;
    const auto write = [&] {
        if (whole) {
            benchmark::DoNotOptimize(ft->getDoc()->getRTF());
            return;
        }
        LetterModule::WriteDefaultLetterInSlices({[ft] { return ft; }, [&changes] { return changes; }});
        LetterModule::FinishDefaultLetterNow();
    };
    write();
    LetterModule::WaitForDefaultLetter();
    const auto threadCpu = [] {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
    };
    double keys = 0;
    for (auto _ : state) {
        const double start = threadCpu();
        ft->insertText(QStringLiteral("k"));
        ++changes;
        ft->update(true, true);
        const double typed = threadCpu();
        write();
        state.SetIterationTime(threadCpu() - start);
        keys += typed - start;
        LetterModule::WaitForDefaultLetter();
    }
    LetterModule::DefaultLetterWriter().TakeOutcome();
    state.counters["paragraphs"] = ft->getDoc()->getParagraphCount();
    // Of the figure, the key alone (typed and composed), in milliseconds.
    state.counters["key_ms"] = 1000 * keys / double(state.iterations());
}
BENCHMARK(KeyAndItsWriteCpu)
    ->ArgNames({"bytes", "whole"})
    ->ArgsProduct({{50 * 1024, 20 * 1024 * 1024}, {0, 1}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(40)
    ->Repetitions(3);

} // namespace

int main(int argc, char** argv)
{
    // The letter is written into a data folder of the run's own.
    QTemporaryDir data;
    qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());
    int count = 0;
    std::vector<char*> args = interleaved(argc, argv, count);
    const auto ours = [](Write write) {
        return "KeystrokeInTheLetter/write:" + std::to_string(int(write)) + "/iterations:1";
    };
    const std::string qt = "KeystrokeInQTextEdit/iterations:1";
    RatioReporter reporter({
        {"keystroke while the letter is written, median", ours(Write::AsTheProgramDoes), qt, 1.0, "median_ms"},
        {"keystroke while the letter is written, slowest tenth", ours(Write::AsTheProgramDoes), qt, 1.0, "p90_ms"},
        {"the same beside no write, median", ours(Write::AsTheProgramDoes), ours(Write::None), 1.1, "median_ms",
         "no write"},
        {"the same beside no write, slowest tenth", ours(Write::AsTheProgramDoes), ours(Write::None), 1.1, "p90_ms",
         "no write"},
        {"RTF made on the event loop beside no write, tenth", ours(Write::OnTheEventLoop), ours(Write::None), 1.1,
         "p90_ms", "no write"},
        {"keystroke with no write, slowest tenth", ours(Write::None), qt, 1.0, "p90_ms"},
        {"event loop's CPU for a key and its write, 20 MB beside 50 KB",
         "KeyAndItsWriteCpu/bytes:20971520/whole:0/iterations:40/manual_time",
         "KeyAndItsWriteCpu/bytes:51200/whole:0/iterations:40/manual_time", 2.0, {}, "50 KB"},
        {"the same, RTF kept beside made whole, 20 MB", "KeyAndItsWriteCpu/bytes:20971520/whole:0/iterations:40/manual_time",
         "KeyAndItsWriteCpu/bytes:20971520/whole:1/iterations:40/manual_time", 1.0, {}, "made whole"},
    });
    return RunBenchmarks<QApplication, Application>(count, args.data(), &reporter);
}
