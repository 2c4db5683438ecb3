// A 200-page letter in the formatted-text model, composed and paginated
// from scratch on one core, on four and on all, beside QTextDocument laying
// out the same RTF (through the styled-text bridge) on the same page size;
// the letter of varied text first, the one that repeats its text second;
// and the figures on four cores and on all beside one core's. Then
// one character typed in the middle of page 100 and the document
// recomposed, which must touch only that paragraph (the keystroke reports
// what the composition touched). And one paragraph of 100 to 400 KB of
// words, which must compose in time linear in its length onto as many
// pages as Qt makes of it. The rows where our measurer already knows the
// words (composed again, or the letter that repeats its text) are warm on
// our side only: they say so, and are no opening speed.
#include "BenchMain.h"
#include "FTLetter.h"
#include "FreshWidths.h"
#include "HeldCores.h"
#include "RatioReporter.h"
#include "formattedtext/model/FTDocument.h"
#include "formattedtext/model/FTStandardHost.h"

#include <QAbstractTextDocumentLayout>
#include <QGuiApplication>
#include <QTextDocument>
#include <benchmark/benchmark.h>

#include <string>

namespace {

using FTLetter::Pages;
using FTLetter::Text;

Text textOf(const benchmark::State& state)
{
    return state.range(0) == 0 ? Text::Varied : Text::Repeated;
}

// Composition spreads over the cores the process may use: the second
// argument holds the process to so many cores (0: all). The third 0 composes
// with no word's width known, as a letter met for the first time; 1 with
// every width remembered from the run before.
void ComposeAndPaginateLetterFromScratch(benchmark::State& state)
{
    FTStandardHost host;
    FTDocument& doc = host.open();
    FTLetter::fill(doc, Pages, textOf(state));
    HeldCores held(int(state.range(1)));
    for (auto _ : state) {
        forgetWordWidths(state, state.range(2) == 0);
        doc.markAllParagraphsDirty();
        doc.markAllPagesDirty();
        doc.compose();
    }
    state.SetLabel(FTLetter::name(textOf(state)));
    state.counters["pages"] = doc.getNumberOfPages();
}
BENCHMARK(ComposeAndPaginateLetterFromScratch)
    ->ArgsProduct({{0, 1}, {1, 4, 0}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(0.5)
    ->UseRealTime();

void QtLaysOutTheSameLetter(benchmark::State& state)
{
    FTStandardHost host;
    QTextDocument text;
    FTLetter::fillQt(text, FTLetter::rtf(host.open(), Pages, textOf(state)));
    for (auto _ : state) {
        text.markContentsDirty(0, text.characterCount());
        state.counters["pages"] = text.pageCount(); // lays the whole document out
    }
    state.SetLabel(FTLetter::name(textOf(state)));
}
BENCHMARK(QtLaysOutTheSameLetter)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(0.5)->UseRealTime();

// Typing in the middle of the letter (page 100 of 200); the argument is the
// letter's length in pages, to show that typing does not depend on it.
void TypeOneCharacterInTheMiddle(benchmark::State& state)
{
    FTStandardHost host;
    FTDocument& doc = host.open();
    FTLetter::fill(doc, int(state.range(0)));
    FTPage* page = doc.getPage(int(state.range(0)) / 2);
    auto slice = page->getParagraph(page->getParagraphCount() / 2);
    FTParagraph* target = slice->getParent();
    int offset = target->getLength() / 2;
    doc.setInsertionPoint(target->getAbsoluteIndex(), offset, false);
    for (auto _ : state) {
        doc.insertString(QStringLiteral("x"), nullptr);
        doc.compose();
        // Take the character out again, untimed, so every keystroke meets
        // the same paragraph.
        state.PauseTiming();
        const FTDocument::CompositionCounts& counts = doc.getLastComposition();
        state.counters["composed_paragraphs"] = counts.composedParagraphs;
        state.counters["sliced_paragraphs"] = counts.slicedParagraphs;
        state.counters["rebuilt_pages"] = counts.rebuiltPages;
        FTParagraphPtr joined;
        doc.deleteCharacter(false, joined);
        doc.compose();
        state.ResumeTiming();
    }
    state.counters["pages"] = doc.getNumberOfPages();
}
BENCHMARK(TypeOneCharacterInTheMiddle)->Arg(20)->Arg(Pages)->Unit(benchmark::kMicrosecond)->MinTime(0.3);

// One paragraph of words, the argument its length in KB.
const QByteArray& longParagraph(int kilobytes)
{
    static std::map<int, QByteArray> letters;
    QByteArray& letter = letters[kilobytes];
    if (letter.isEmpty())
        letter = VariedLetter::OneParagraph(qsizetype(kilobytes) * 1024);
    return letter;
}

void ComposeOneLongParagraph(benchmark::State& state)
{
    FTStandardHost host;
    FTDocument& doc = host.open();
    doc.setRTF(longParagraph(int(state.range(0))));
    for (auto _ : state) {
        doc.markAllParagraphsDirty();
        doc.markAllPagesDirty();
        doc.compose();
    }
    state.counters["pages"] = doc.getNumberOfPages();
    state.counters["lines"] = doc.getParagraph(0)->getLineCount();
    state.SetBytesProcessed(int64_t(state.iterations()) * doc.getParagraph(0)->getLength());
}
BENCHMARK(ComposeOneLongParagraph)->Arg(100)->Arg(200)->Arg(400)->Unit(benchmark::kMillisecond)->MinTime(0.3)->UseRealTime();

void QtLaysOutOneLongParagraph(benchmark::State& state)
{
    QTextDocument text;
    FTLetter::fillQt(text, longParagraph(int(state.range(0))));
    for (auto _ : state) {
        text.markContentsDirty(0, text.characterCount());
        state.counters["pages"] = text.pageCount();
    }
}
BENCHMARK(QtLaysOutOneLongParagraph)->Arg(100)->Arg(200)->Arg(400)->Unit(benchmark::kMillisecond)->MinTime(0.3)->UseRealTime();

// A row setting the composition on `cores` cores (0: all) beside one
// core's, for the letter and the widths known as the arguments say.
RatioReporter::Ratio besideOneCore(const std::string& label, int text, int cores, int known)
{
    auto run = [&](int held) {
        return "ComposeAndPaginateLetterFromScratch/" + std::to_string(text) + "/" + std::to_string(held) + "/"
            + std::to_string(known) + "/min_time:0.500/real_time";
    };
    return {label, run(cores), run(1), 1.0, {}, "one core"};
}

} // namespace

int main(int argc, char** argv)
{
    RatioReporter reporter({
        {"compose 200 pages, varied text, all cores", "ComposeAndPaginateLetterFromScratch/0/0/0/min_time:0.500/real_time",
         "QtLaysOutTheSameLetter/0/min_time:0.500/real_time", 1.0 / 3},
        {"compose 200 pages, varied text, one core", "ComposeAndPaginateLetterFromScratch/0/1/0/min_time:0.500/real_time",
         "QtLaysOutTheSameLetter/0/min_time:0.500/real_time", 1.0 / 1.5},
        {"warm on our side only (words known), all cores", "ComposeAndPaginateLetterFromScratch/0/0/1/min_time:0.500/real_time",
         "QtLaysOutTheSameLetter/0/min_time:0.500/real_time", 1.0 / 3},
        {"warm on our side only (words known), one core", "ComposeAndPaginateLetterFromScratch/0/1/1/min_time:0.500/real_time",
         "QtLaysOutTheSameLetter/0/min_time:0.500/real_time", 1.0 / 1.5},
        {"warm on our side only (repeated text), all cores", "ComposeAndPaginateLetterFromScratch/1/0/0/min_time:0.500/real_time",
         "QtLaysOutTheSameLetter/1/min_time:0.500/real_time", 1.0 / 3},
        {"warm on our side only (repeated text), one core", "ComposeAndPaginateLetterFromScratch/1/1/0/min_time:0.500/real_time",
         "QtLaysOutTheSameLetter/1/min_time:0.500/real_time", 1.0 / 1.5},
        {"one paragraph of 400 KB", "ComposeOneLongParagraph/400/min_time:0.300/real_time",
         "QtLaysOutOneLongParagraph/400/min_time:0.300/real_time", 4.0},
        // More threads are never slower than one.
        besideOneCore("varied text, four cores", 0, 4, 0),
        besideOneCore("varied text, all cores", 0, 0, 0),
        besideOneCore("words known, four cores", 0, 4, 1),
        besideOneCore("words known, all cores", 0, 0, 1),
        besideOneCore("repeated text, four cores", 1, 4, 0),
        besideOneCore("repeated text, all cores", 1, 0, 0),
        besideOneCore("repeated text, words known, four cores", 1, 4, 1),
        besideOneCore("repeated text, words known, all cores", 1, 0, 1),
    });
    return RunBenchmarks<QGuiApplication>(argc, argv, &reporter);
}
