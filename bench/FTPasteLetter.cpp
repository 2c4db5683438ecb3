// A whole letter pasted costs what opening it costs. Each of three letters
// (a letter of varied text, one paragraph of 5,000 tab stops and 20,000
// tabs, a table nested 10,000 levels deep: HostileLetters.h) is opened into
// the letter control (its RTF read, composed and drawn, as Open Letter
// does) and pasted through the control's Paste from the clipboard's RTF
// into an empty letter (read, inserted with its undo record, composed and
// drawn). Beside them, Qt's engine does the same work on the same RTF,
// read through the same reader (the framework's styled-text bridge): a
// QTextEdit given it as its document, and a QTextEdit inserting it at its
// caret as a fragment, each laid out and drawn.
#include "BenchMain.h"
#include "FTLetterWindow.h"
#include "HostileLetters.h"
#include "QtLetterEdit.h"
#include "RatioReporter.h"
#include "VariedLetter.h"

#include "formattedtext/model/FTDocument.h"
#include "framework/Native.h"
#include "framework/app/Application.h"
#include "framework/app/Clipboard.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

const char* const kindNames[] = {"varied", "tab stops", "nested tables"};

const QByteArray& letterOf(int64_t kind)
{
    static const QByteArray letters[] = {
        VariedLetter::Generate(400 * 1024),
        HostileLetters::ManyTabStops(),
        HostileLetters::NestedTables(),
    };
    return letters[kind];
}

void putOnClipboard(const QByteArray& rtf)
{
    Clipboard clipboard;
    clipboard.SetRawData(QStringLiteral("RTF "), rtf);
}

// Times `act` on the letter of the state's kind, each time into an empty
// document that `empty` makes (with the clipboard holding the letter).
template <class Empty, class Act, class Paragraphs>
void timed(benchmark::State& state, Empty empty, Act act, Paragraphs paragraphs)
{
    const QByteArray& rtf = letterOf(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        empty();
        putOnClipboard(rtf);
        state.ResumeTiming();
        act(rtf);
    }
    state.SetLabel(kindNames[state.range(0)]);
    state.counters["paragraphs"] = paragraphs();
}

FormattedText& control()
{
    static FTLetterWindow w(1, true);
    return *w.ft;
}

void drawn(FormattedText& ft)
{
    ft.updateDraw();
    Native::Widget(ft)->repaint();
}

void OpenIntoTheControl(benchmark::State& state)
{
    FormattedText& ft = control();
    timed(
        state, [&] { ft.setRTF(QByteArray()); },
        [&](const QByteArray& rtf) {
            ft.setRTF(rtf);
            drawn(ft);
        },
        [&] { return ft.getDoc()->getParagraphCount(); });
}

void PasteIntoTheControl(benchmark::State& state)
{
    FormattedText& ft = control();
    timed(
        state, [&] { ft.setRTF(QByteArray()); },
        [&](const QByteArray&) {
            ft.editPasteAction();
            drawn(ft);
        },
        [&] { return ft.getDoc()->getParagraphCount(); });
}

QtLetterEdit& qt()
{
    static QtLetterEdit edit;
    return edit;
}

void OpenIntoQTextEdit(benchmark::State& state)
{
    QtLetterEdit& q = qt();
    timed(
        state, [&] { q.edit.clear(); },
        [&](const QByteArray& rtf) {
            q.setRtf(rtf);
            q.layOutAndDraw();
        },
        [&] { return q.edit.document()->blockCount(); });
}

void PasteIntoQTextEdit(benchmark::State& state)
{
    QtLetterEdit& q = qt();
    timed(
        state, [&] { q.edit.clear(); }, [&](const QByteArray&) { q.pasteClipboardRtf(); },
        [&] { return q.edit.document()->blockCount(); });
}

constexpr int Iterations = 3;
BENCHMARK(OpenIntoTheControl)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->Iterations(Iterations)->UseRealTime();
BENCHMARK(PasteIntoTheControl)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->Iterations(Iterations)->UseRealTime();
BENCHMARK(OpenIntoQTextEdit)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->Iterations(Iterations)->UseRealTime();
BENCHMARK(PasteIntoQTextEdit)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->Iterations(Iterations)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    std::vector<RatioReporter::Ratio> ratios;
    for (int kind = 0; kind < 3; ++kind) {
        const std::string arg = "/" + std::to_string(kind) + "/iterations:3/real_time";
        const std::string name = kindNames[kind];
        ratios.push_back({"paste over open, " + name, "PasteIntoTheControl" + arg, "OpenIntoTheControl" + arg, 1.25,
                          {}, "open"});
        ratios.push_back({"paste, " + name, "PasteIntoTheControl" + arg, "PasteIntoQTextEdit" + arg, 1.0});
        ratios.push_back({"open, " + name, "OpenIntoTheControl" + arg, "OpenIntoQTextEdit" + arg, 1.0});
    }
    RatioReporter reporter(ratios);
    return RunBenchmarks<QApplication, Application>(argc, argv, &reporter);
}
