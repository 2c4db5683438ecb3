// The 5 MB RTF letter in the formatted-text model, side by side with Qt's
// own text engine: read into the document, written back, composed and
// paginated; and the same RTF read into a QTextDocument through the
// framework's styled-text bridge and laid out on the same page size. The
// letter of varied text is the main case, the one that repeats its text
// the second (argument 0 and 1). Opening the letter (read and laid out) is
// measured on all cores and held to one; the peak resident memory with the
// letter open is measured in a process of its own for each engine (this
// program run again with --peak-resident=ours|qt).
// Composition spreads over several threads, so the figures that count are
// the elapsed ones (Time), not the main thread's CPU time. The rows where
// our measurer already knows the words (the letter opened again, or the
// letter that repeats its text) are warm on our side only: they say so,
// and are no opening speed.
#include "BenchMain.h"
#include "FTLetter.h"
#include "FreshWidths.h"
#include "HeldCores.h"
#include "ProcessStatus.h"
#include "RatioReporter.h"
#include "formattedtext/model/FTDocument.h"
#include "formattedtext/model/FTStandardHost.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QTextDocument>
#include <benchmark/benchmark.h>

#include <cstring>

namespace {

using FTLetter::Text;

constexpr qsizetype LetterBytes = 5 * 1024 * 1024;

Text textOf(const benchmark::State& state)
{
    return state.range(0) == 0 ? Text::Varied : Text::Repeated;
}

// Each letter is made when first asked for: the child that measures the
// peak memory holds only the letter it opens. A benchmark asks for its
// letter before it starts timing: whichever runs first (or alone, picked
// by a filter) would otherwise time the making of 5 MB of text too.
const QByteArray& letter(Text text)
{
    if (text == Text::Varied) {
        static const QByteArray varied = FTLetter::generate(Text::Varied, LetterBytes);
        return varied;
    }
    static const QByteArray repeated = FTLetter::generate(Text::Repeated, LetterBytes);
    return repeated;
}

void countPages(benchmark::State& state, FTDocument& doc)
{
    state.counters["pages"] = doc.getNumberOfPages();
    state.counters["paragraphs"] = doc.getParagraphCount();
}

void FTRead(benchmark::State& state)
{
    const QByteArray& rtf = letter(textOf(state));
    FTStandardHost host;
    FTDocument& doc = host.open();
    for (auto _ : state)
        doc.setRTF(rtf);
    state.SetBytesProcessed(int64_t(state.iterations()) * rtf.size());
    state.counters["paragraphs"] = doc.getParagraphCount();
    state.SetLabel(FTLetter::name(textOf(state)));
}
BENCHMARK(FTRead)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

void FTWrite(benchmark::State& state)
{
    FTStandardHost host;
    FTDocument& doc = host.open();
    doc.setRTF(letter(textOf(state)));
    qsizetype written = 0;
    for (auto _ : state)
        written = doc.getRTF().size();
    state.counters["bytes"] = double(written);
    state.SetLabel(FTLetter::name(textOf(state)));
}
BENCHMARK(FTWrite)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

// Opening the letter: read, then laid out on pages; the second argument 1
// holds it to one core; the third 0 opens it as for the first time, no word
// of it known, 1 as again, every word's width remembered from before.
void FTReadAndLayout(benchmark::State& state)
{
    const QByteArray& rtf = letter(textOf(state));
    HeldCores held(int(state.range(1)));
    for (auto _ : state) {
        forgetWordWidths(state, state.range(2) == 0);
        FTStandardHost host;
        FTDocument& doc = host.open();
        doc.setRTF(rtf);
        doc.compose();
        state.PauseTiming();
        countPages(state, doc);
        state.ResumeTiming();
    }
    state.SetLabel(FTLetter::name(textOf(state)));
}
BENCHMARK(FTReadAndLayout)->ArgsProduct({{0, 1}, {0, 1}, {0, 1}})->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// The anchor: Qt's text engine on the same letter and the same text area.
void QTextDocumentReadAndLayout(benchmark::State& state)
{
    const QByteArray& rtf = letter(textOf(state));
    for (auto _ : state) {
        QTextDocument document;
        FTLetter::fillQt(document, rtf);
        state.counters["pages"] = document.pageCount(); // lays the whole document out
        state.counters["paragraphs"] = document.blockCount();
    }
    state.SetLabel(FTLetter::name(textOf(state)));
}
BENCHMARK(QTextDocumentReadAndLayout)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// The peak resident memory of a process that opens the varied letter, in
// the engine named (0 ours, 1 Qt's): this program run again.
void PeakResidentWithTheLetterOpen(benchmark::State& state)
{
    const char* engine = state.range(0) == 0 ? "ours" : "qt";
    double peak = 0;
    for (auto _ : state) {
        QProcess process;
        process.start(QCoreApplication::applicationFilePath(),
                      {QStringLiteral("--peak-resident=") + QLatin1String(engine)});
        process.waitForFinished(-1);
        peak = process.readAllStandardOutput().trimmed().toDouble();
    }
    state.counters["peak_MB"] = peak;
    state.SetLabel(engine);
}
BENCHMARK(PeakResidentWithTheLetterOpen)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

// The child of the memory benchmark: opens the letter and prints its peak.
int printPeakResident(const char* engine)
{
    if (std::strcmp(engine, "ours") == 0) {
        FTStandardHost host;
        FTDocument& doc = host.open();
        doc.setRTF(letter(Text::Varied));
        doc.compose();
        std::printf("%.1f\n", statusMegabytes("VmHWM:"));
    } else {
        QTextDocument document;
        FTLetter::fillQt(document, letter(Text::Varied));
        document.pageCount();
        std::printf("%.1f\n", statusMegabytes("VmHWM:"));
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    const char* peak = "--peak-resident=";
    if (argc == 2 && std::strncmp(argv[1], peak, std::strlen(peak)) == 0) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QGuiApplication qt(argc, argv);
        return printPeakResident(argv[1] + std::strlen(peak));
    }
    RatioReporter reporter({
        {"open the 5 MB varied letter, one core", "FTReadAndLayout/0/1/0/iterations:3/real_time",
         "QTextDocumentReadAndLayout/0/iterations:3/real_time", 1 / 1.5},
        {"open the 5 MB varied letter, all cores", "FTReadAndLayout/0/0/0/iterations:3/real_time",
         "QTextDocumentReadAndLayout/0/iterations:3/real_time", 1 / 3.0},
        {"warm on our side only (its words known), one core", "FTReadAndLayout/0/1/1/iterations:3/real_time",
         "QTextDocumentReadAndLayout/0/iterations:3/real_time", 1 / 1.5},
        {"warm on our side only (its words known), all cores", "FTReadAndLayout/0/0/1/iterations:3/real_time",
         "QTextDocumentReadAndLayout/0/iterations:3/real_time", 1 / 3.0},
        {"warm on our side only (repeated letter), one core", "FTReadAndLayout/1/1/0/iterations:3/real_time",
         "QTextDocumentReadAndLayout/1/iterations:3/real_time", 1 / 1.5},
        {"warm on our side only (repeated letter), all cores", "FTReadAndLayout/1/0/0/iterations:3/real_time",
         "QTextDocumentReadAndLayout/1/iterations:3/real_time", 1 / 3.0},
        {"peak resident, 5 MB varied letter open", "PeakResidentWithTheLetterOpen/0/iterations:1/real_time",
         "PeakResidentWithTheLetterOpen/1/iterations:1/real_time", 1.0, "peak_MB"},
    });
    return RunBenchmarks<QGuiApplication>(argc, argv, &reporter);
}
