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
#include "RatioReporter.h"
#include "VariedLetter.h"

#include "formattedtext/model/FTDocument.h"
#include "framework/Native.h"
#include "framework/app/Application.h"
#include "framework/app/Clipboard.h"
#include "framework/styled/StyledText.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <benchmark/benchmark.h>

namespace {

const QByteArray& letterOf(int kind)
{
    static const QByteArray letters[] = {
        VariedLetter::Generate(400 * 1024),
        HostileLetters::ManyTabStops(),
        HostileLetters::NestedTables(),
    };
    return letters[kind];
}

const char* const kindNames[] = {"varied", "tab stops", "nested tables"};

FTLetterWindow& window()
{
    static FTLetterWindow w(1, true);
    return w;
}

void drawn(FormattedText& ft)
{
    ft.updateDraw();
    Native::Widget(ft)->repaint();
}

void OpenIntoTheControl(benchmark::State& state)
{
    FormattedText& ft = *window().ft;
    const QByteArray& rtf = letterOf(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        ft.setRTF(QByteArray());
        state.ResumeTiming();
        ft.setRTF(rtf);
        drawn(ft);
    }
    state.SetLabel(kindNames[state.range(0)]);
    state.counters["paragraphs"] = ft.getDoc()->getParagraphCount();
}

void PasteIntoTheControl(benchmark::State& state)
{
    FormattedText& ft = *window().ft;
    const QByteArray& rtf = letterOf(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        ft.setRTF(QByteArray());
        {
            Clipboard clipboard;
            clipboard.SetRawData(QStringLiteral("RTF "), rtf);
        }
        state.ResumeTiming();
        ft.editPasteAction();
        drawn(ft);
    }
    state.SetLabel(kindNames[state.range(0)]);
    state.counters["paragraphs"] = ft.getDoc()->getParagraphCount();
}

QTextEdit& edit()
{
    static QTextEdit e;
    static bool shown = false;
    if (!shown) {
        e.resize(FTLetterWindow::DisplayWidth, FTLetterWindow::DisplayHeight);
        e.setLineWrapMode(QTextEdit::FixedPixelWidth);
        e.setLineWrapColumnOrWidth(int(FTLetter::TextWidth));
        e.document()->setDocumentMargin(0);
        e.show();
        shown = true;
    }
    return e;
}

void OpenIntoQTextEdit(benchmark::State& state)
{
    QTextEdit& e = edit();
    const QByteArray& rtf = letterOf(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        e.clear();
        state.ResumeTiming();
        StyledText(e.document()).SetRTFData(QString::fromLatin1(rtf));
        benchmark::DoNotOptimize(e.document()->documentLayout()->documentSize());
        e.viewport()->repaint();
    }
    state.SetLabel(kindNames[state.range(0)]);
    state.counters["paragraphs"] = e.document()->blockCount();
}

void PasteIntoQTextEdit(benchmark::State& state)
{
    QTextEdit& e = edit();
    const QByteArray& rtf = letterOf(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        e.clear();
        {
            Clipboard clipboard;
            clipboard.SetRawData(QStringLiteral("RTF "), rtf);
        }
        state.ResumeTiming();
        QTextDocument pasted;
        StyledText(&pasted).SetRTFData(QString::fromLatin1(Clipboard().RawData(QStringLiteral("RTF "))));
        e.textCursor().insertFragment(QTextDocumentFragment(&pasted));
        benchmark::DoNotOptimize(e.document()->documentLayout()->documentSize());
        e.viewport()->repaint();
    }
    state.SetLabel(kindNames[state.range(0)]);
    state.counters["paragraphs"] = e.document()->blockCount();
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
