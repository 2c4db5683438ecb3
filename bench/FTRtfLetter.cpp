// The 5 MB RTF letter in the formatted-text model, side by side with Qt's
// own text engine: read into the document, written back, composed and
// paginated; and the same RTF read into a QTextDocument through the
// framework's styled-text bridge and laid out on the same page size.
// Goals: the read under 0.35 s, read plus layout at least twice as fast as
// the QTextDocument path, under 150 MB resident with the letter open (run
// the FTReadAndLayout benchmark alone to read its resident figure).
// Composition spreads over several threads, so the figures that count are
// the elapsed ones (Time), not the main thread's CPU time.
#include "BenchMain.h"
#include "RtfLetter.h"
#include "formattedtext/model/FTDocument.h"
#include "formattedtext/model/FTStandardHost.h"
#include "framework/styled/StyledText.h"

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QGuiApplication>
#include <QTextDocument>
#include <benchmark/benchmark.h>

namespace {

constexpr qsizetype LetterBytes = 5 * 1024 * 1024;

const QByteArray& letter()
{
    static const QByteArray rtf = RtfLetter::Generate(LetterBytes);
    return rtf;
}

// The process's resident memory in megabytes.
double residentMegabytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toDouble() * 4096 / (1024 * 1024) : 0;
}

void countPages(benchmark::State& state, FTDocument& doc)
{
    state.counters["pages"] = doc.getNumberOfPages();
    state.counters["paragraphs"] = doc.getParagraphCount();
}

void FTRead(benchmark::State& state)
{
    FTStandardHost host;
    FTDocument& doc = host.open();
    for (auto _ : state)
        doc.setRTF(letter());
    state.SetBytesProcessed(int64_t(state.iterations()) * letter().size());
    state.counters["paragraphs"] = doc.getParagraphCount();
}
BENCHMARK(FTRead)->Unit(benchmark::kMillisecond)->Iterations(3);

void FTWrite(benchmark::State& state)
{
    FTStandardHost host;
    FTDocument& doc = host.open();
    doc.setRTF(letter());
    qsizetype written = 0;
    for (auto _ : state)
        written = doc.getRTF().size();
    state.counters["bytes"] = double(written);
}
BENCHMARK(FTWrite)->Unit(benchmark::kMillisecond)->Iterations(3);

void FTComposeAndPaginate(benchmark::State& state)
{
    FTStandardHost host;
    FTDocument& doc = host.open();
    doc.setRTF(letter());
    for (auto _ : state) {
        doc.markAllParagraphsDirty();
        doc.markAllPagesDirty();
        doc.compose();
    }
    countPages(state, doc);
}
BENCHMARK(FTComposeAndPaginate)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// What opening the letter costs: read, then laid out on pages.
void FTReadAndLayout(benchmark::State& state)
{
    for (auto _ : state) {
        FTStandardHost host;
        FTDocument& doc = host.open();
        doc.setRTF(letter());
        doc.compose();
        state.PauseTiming();
        countPages(state, doc);
        state.counters["resident_MB"] = residentMegabytes();
        state.ResumeTiming();
    }
}
BENCHMARK(FTReadAndLayout)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// The anchor: Qt's text engine on the same letter and the same text area
// (8.5 by 11 inches less 1-inch margins).
void QTextDocumentReadAndLayout(benchmark::State& state)
{
    const QString rtf = QString::fromLatin1(letter());
    for (auto _ : state) {
        QTextDocument document;
        document.setDocumentMargin(0);
        StyledText(&document).SetRTFData(rtf);
        document.setPageSize(QSizeF(6.5 * 72, 9 * 72));
        state.counters["pages"] = document.pageCount(); // lays the whole document out
        state.counters["paragraphs"] = document.blockCount();
    }
}
BENCHMARK(QTextDocumentReadAndLayout)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    return RunBenchmarks<QGuiApplication>(argc, argv);
}
