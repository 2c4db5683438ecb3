// A whole letter pasted costs what opening it costs. Each of three letters
// (a letter of varied text, one paragraph of 5,000 tab stops and 20,000
// tabs, a table nested 10,000 levels deep: HostileLetters.h) is opened into
// the letter control (its RTF read, composed and drawn, as Open Letter
// does) and pasted into an empty letter through the control's Paste
// (read, inserted with its undo record, composed and drawn): from the
// clipboard's RTF, and from the control's own form, the letter copied
// inside the program (Select All and Copy in the letter, which is timed
// too: the clipboard gets the own form, RTF and plain text). Beside them,
// Qt's engine does the same work on the same RTF, read through the same
// reader (the framework's styled-text bridge): a QTextEdit given it as its
// document, a QTextEdit inserting it at its caret as a fragment, and a
// QTextEdit's own Select All, Copy and Paste of the letter (its clipboard
// forms made at the copy, HTML among them, which its paste reads), each
// laid out and drawn.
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
#include <QClipboard>
#include <QMimeData>
#include <benchmark/benchmark.h>

#include <memory>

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

// Times `act` on the letter of the state's kind, each time after `prepare`
// (untimed) has made the state it starts from.
template <class Prepare, class Act, class Paragraphs>
void timed(benchmark::State& state, Prepare prepare, Act act, Paragraphs paragraphs)
{
    const QByteArray& rtf = letterOf(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        prepare(rtf);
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

int paragraphsOf(FormattedText& ft)
{
    return ft.getDoc()->getParagraphCount();
}

void opened(FormattedText& ft, const QByteArray& rtf)
{
    ft.setRTF(rtf);
    drawn(ft);
}

void copyAll(FormattedText& ft)
{
    ft.selectAll();
    ft.editCopyAction();
}

void OpenIntoTheControl(benchmark::State& state)
{
    FormattedText& ft = control();
    timed(
        state, [&](const QByteArray&) { ft.setRTF(QByteArray()); }, [&](const QByteArray& rtf) { opened(ft, rtf); },
        [&] { return paragraphsOf(ft); });
}

void PasteIntoTheControl(benchmark::State& state)
{
    FormattedText& ft = control();
    timed(
        state,
        [&](const QByteArray& rtf) {
            ft.setRTF(QByteArray());
            putOnClipboard(rtf);
        },
        [&](const QByteArray&) {
            ft.editPasteAction();
            drawn(ft);
        },
        [&] { return paragraphsOf(ft); });
}

void CopyFromTheControl(benchmark::State& state)
{
    FormattedText& ft = control();
    timed(
        state, [&](const QByteArray& rtf) { opened(ft, rtf); }, [&](const QByteArray&) { copyAll(ft); },
        [&] { return paragraphsOf(ft); });
}

// The letter copied inside the program, pasted into an empty letter.
void OwnFormPasteIntoTheControl(benchmark::State& state)
{
    FormattedText& ft = control();
    timed(
        state,
        [&](const QByteArray& rtf) {
            opened(ft, rtf);
            copyAll(ft);
            ft.setRTF(QByteArray());
        },
        [&](const QByteArray&) {
            ft.editPasteAction();
            drawn(ft);
        },
        [&] { return paragraphsOf(ft); });
}

// The edit is a widget: it goes as the application quits, before the
// application has gone (a static one outlived it and crashed at the exit).
std::unique_ptr<QtLetterEdit> qtEdit;

QtLetterEdit& qt()
{
    if (!qtEdit) {
        qtEdit = std::make_unique<QtLetterEdit>();
        qAddPostRoutine([] { qtEdit.reset(); });
    }
    return *qtEdit;
}

int paragraphsOf(QtLetterEdit& q)
{
    return q.edit.document()->blockCount();
}

void openedQt(QtLetterEdit& q, const QByteArray& rtf)
{
    q.setRtf(rtf);
    q.layOutAndDraw();
}

// QTextEdit's Copy makes its clipboard forms (HTML, OpenDocument, plain
// text) only when one of them is first asked for: asking for its HTML
// makes them all, as the copy's share of the work.
void copyAllQt(QtLetterEdit& q)
{
    q.edit.selectAll();
    q.edit.copy();
    benchmark::DoNotOptimize(QApplication::clipboard()->mimeData()->data(QStringLiteral("text/html")));
}

void OpenIntoQTextEdit(benchmark::State& state)
{
    QtLetterEdit& q = qt();
    timed(
        state, [&](const QByteArray&) { q.edit.clear(); }, [&](const QByteArray& rtf) { openedQt(q, rtf); },
        [&] { return paragraphsOf(q); });
}

void PasteIntoQTextEdit(benchmark::State& state)
{
    QtLetterEdit& q = qt();
    timed(
        state,
        [&](const QByteArray& rtf) {
            q.edit.clear();
            putOnClipboard(rtf);
        },
        [&](const QByteArray&) { q.pasteClipboardRtf(); }, [&] { return paragraphsOf(q); });
}

void CopyFromQTextEdit(benchmark::State& state)
{
    QtLetterEdit& q = qt();
    timed(
        state, [&](const QByteArray& rtf) { openedQt(q, rtf); }, [&](const QByteArray&) { copyAllQt(q); },
        [&] { return paragraphsOf(q); });
}

void OwnFormPasteIntoQTextEdit(benchmark::State& state)
{
    QtLetterEdit& q = qt();
    timed(
        state,
        [&](const QByteArray& rtf) {
            openedQt(q, rtf);
            copyAllQt(q);
            q.edit.clear();
        },
        [&](const QByteArray&) {
            q.edit.paste();
            q.layOutAndDraw();
        },
        [&] { return paragraphsOf(q); });
}

constexpr int Iterations = 3;
// The time compared is the real time; the CPU time beside it is the whole
// process's (composition runs on threads of its own), the figure that holds
// on a busy machine.
#define QM_LETTER_BENCHMARK(name)                                                                                      \
    BENCHMARK(name)                                                                                                    \
        ->DenseRange(0, 2)                                                                                             \
        ->Unit(benchmark::kMillisecond)                                                                                \
        ->Iterations(Iterations)                                                                                       \
        ->MeasureProcessCPUTime()                                                                                      \
        ->UseRealTime()
QM_LETTER_BENCHMARK(OpenIntoTheControl);
QM_LETTER_BENCHMARK(PasteIntoTheControl);
QM_LETTER_BENCHMARK(CopyFromTheControl);
QM_LETTER_BENCHMARK(OwnFormPasteIntoTheControl);
QM_LETTER_BENCHMARK(OpenIntoQTextEdit);
QM_LETTER_BENCHMARK(PasteIntoQTextEdit);
QM_LETTER_BENCHMARK(CopyFromQTextEdit);
QM_LETTER_BENCHMARK(OwnFormPasteIntoQTextEdit);

} // namespace

int main(int argc, char** argv)
{
    std::vector<RatioReporter::Ratio> ratios;
    for (int kind = 0; kind < 3; ++kind) {
        const std::string arg = "/" + std::to_string(kind) + "/iterations:3/process_time/real_time";
        const std::string name = kindNames[kind];
        auto ours = [&](const char* benchmark) { return benchmark + arg; };
        ratios.push_back({"paste over open, " + name, ours("PasteIntoTheControl"), ours("OpenIntoTheControl"), 1.25,
                          {}, "open"});
        ratios.push_back({"own-form paste over open, " + name, ours("OwnFormPasteIntoTheControl"),
                          ours("OpenIntoTheControl"), 1.25, {}, "open"});
        ratios.push_back({"copy over open, " + name, ours("CopyFromTheControl"), ours("OpenIntoTheControl"), 1.25,
                          {}, "open"});
        ratios.push_back({"paste, " + name, ours("PasteIntoTheControl"), ours("PasteIntoQTextEdit"), 1.0});
        ratios.push_back(
            {"own-form paste, " + name, ours("OwnFormPasteIntoTheControl"), ours("OwnFormPasteIntoQTextEdit"), 1.0});
        ratios.push_back({"copy, " + name, ours("CopyFromTheControl"), ours("CopyFromQTextEdit"), 1.0});
        ratios.push_back({"open, " + name, ours("OpenIntoTheControl"), ours("OpenIntoQTextEdit"), 1.0});
    }
    RatioReporter reporter(ratios);
    return RunBenchmarks<QApplication, Application>(argc, argv, &reporter);
}
