// A 200-page letter in the formatted-text model: inserted, composed and
// paginated from scratch; then one character typed in the middle of page
// 100 and the document recomposed, which must touch only that paragraph
// (the keystroke reports what the composition touched).
#include "formattedtext/model/FTDocument.h"
#include "formattedtext/model/FTStandardHost.h"
#include "formattedtext/model/FTUtilities.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

namespace {

constexpr int Pages = 200;

QString paragraphText(int n)
{
    static const QString words = QStringLiteral(
        "Dear customer, we confirm the payment of the amount written on the enclosed check, "
        "which settles the invoice of last month together with the interest that was agreed. ");
    return QStringLiteral("%1. ").arg(n) + words.repeated(3 + n % 4).trimmed();
}

// Inserts paragraphs of mixed styles until the letter fills the pages.
void fillLetter(FTDocument& doc, int pages = Pages)
{
    int n = 0;
    do {
        QStringList block;
        for (int i = 0; i < 50; ++i, ++n)
            block << paragraphText(n);
        int first = doc.getParagraphCount() - 1;
        doc.insertString(block.join(QLatin1Char('\r')) + QLatin1Char('\r'), nullptr);
        for (int i = first; i < doc.getParagraphCount() - 1; ++i) {
            FTInsertionOffset start(&doc, i, 0, true);
            FTInsertionOffset end(&doc, i, doc.getParagraph(i)->getLength(), false);
            switch (i % 4) {
            case 1: doc.changeBoldStyle(start, FTInsertionOffset(&doc, i, 12, false), true); break;
            case 2: doc.changeSize(14, start, end); break;
            case 3: doc.changeItalicStyle(FTInsertionOffset(&doc, i, 20, false), FTInsertionOffset(&doc, i, 60, false), true); break;
            default: break;
            }
        }
        doc.compose();
    } while (doc.getNumberOfPages() < pages);
}

void InsertComposeAndPaginateLetter(benchmark::State& state)
{
    for (auto _ : state) {
        FTStandardHost host;
        FTDocument& doc = host.open();
        fillLetter(doc);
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
    fillLetter(doc);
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
    fillLetter(doc, int(state.range(0)));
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
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
