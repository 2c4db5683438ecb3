// A 200-page letter in the formatted-text model: inserted, composed and
// paginated from scratch; then one character typed in the middle of page
// 100 and the document recomposed, which must touch only that paragraph
// (the keystroke reports what the composition touched).
#include "BenchMain.h"
#include "formattedtext/model/FTDocument.h"
#include "formattedtext/model/FTStandardHost.h"
#include "formattedtext/model/FTUtilities.h"
#include "FTLetter.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

namespace {

using FTLetter::Pages;

void InsertComposeAndPaginateLetter(benchmark::State& state)
{
    for (auto _ : state) {
        FTStandardHost host;
        FTDocument& doc = host.open();
        FTLetter::fill(doc);
        doc.markAllParagraphsDirty();
        doc.markAllPagesDirty();
        doc.compose();
        state.counters["pages"] = doc.getNumberOfPages();
        state.counters["paragraphs"] = doc.getParagraphCount();
    }
}
BENCHMARK(InsertComposeAndPaginateLetter)->Unit(benchmark::kMillisecond)->Iterations(3);

void ComposeAndPaginateLetterFromScratch(benchmark::State& state)
{
    FTStandardHost host;
    FTDocument& doc = host.open();
    FTLetter::fill(doc);
    for (auto _ : state) {
        doc.markAllParagraphsDirty();
        doc.markAllPagesDirty();
        doc.compose();
    }
    state.counters["pages"] = doc.getNumberOfPages();
}
BENCHMARK(ComposeAndPaginateLetterFromScratch)->Unit(benchmark::kMillisecond)->Iterations(5);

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
BENCHMARK(TypeOneCharacterInTheMiddle)->Arg(20)->Arg(Pages)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return RunBenchmarks<QGuiApplication>(argc, argv);
}
