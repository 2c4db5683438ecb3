// A keystroke to the screen, as the user waits for it: the key posted to
// the window, the event loop running, until the editor's paint has put the
// key on the screen; the keys come at a typist's pace (a tick of the
// control's deferred redraw to three apart, at random phases of the tick)
// into the middle of the page halfway through letters of varied text of 20
// and 200 pages. Beside it QTextEdit holding the same text (the same RTF
// through the styled-text bridge), its keys posted and its paint awaited
// the same way: the median and the slowest tenth of each, ours over Qt's.
//
// And the work of one key typed into a paragraph of 400 KB (the key, the
// composition, the drawing and the paint of what it changed, the window on
// the screen, no waiting; every other key a Backspace), beside a key typed into a paragraph of 1 KB on a page as
// full, and beside QTextEdit typing into the same 400 KB paragraph.
#include "BenchMain.h"
#include "KeysAtAPace.h"
#include "RatioReporter.h"

#include "framework/Native.h"
#include "framework/app/Application.h"

#include <functional>
#include <map>

namespace {

using namespace KeysAtAPace;

void sendKey(QWidget* widget, const QString& key, Qt::Key code = Qt::Key_unknown)
{
    QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier, key);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, code, Qt::NoModifier, key);
    QApplication::sendEvent(widget, &release);
}

// A letter, or every other key the Backspace that takes it out again: the
// paragraph keeps its length however long the run.
void typeOrTakeBack(QWidget* widget, int key)
{
    if (key % 2)
        sendKey(widget, QStringLiteral("\b"), Qt::Key_Backspace);
    else
        sendKey(widget, keyAt(key / 2));
}

// The window of each size, made when first asked for and kept for the run:
// the benchmarks of one size type into the same window.
template <typename Window>
Window& windowOf(int size)
{
    static std::map<int, std::unique_ptr<Window>> windows;
    std::unique_ptr<Window>& w = windows[size];
    if (!w)
        w = std::make_unique<Window>(size);
    return *w;
}

LetterWindow& letter(int pages)
{
    return windowOf<LetterWindow>(pages);
}

void KeystrokeInTheControl(benchmark::State& state)
{
    LetterWindow& w = letter(int(state.range(0)));
    QWidget* widget = Native::Widget(*w.ft);
    focus(widget);
    if (!w.ft->getFocusState())
        state.SkipWithError("the control did not get the keyboard focus");
    std::vector<double> latencies;
    for (auto _ : state)
        latencies = typeAtAPace(widget, w.paints);
    reportLatencies(state, latencies);
    state.counters["pages"] = w.ft->getDoc()->getNumberOfPages();
}
BENCHMARK(KeystrokeInTheControl)->Arg(20)->Arg(200)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

void KeystrokeInQTextEdit(benchmark::State& state)
{
    auto edit = qtTwin(letter(int(state.range(0))));
    focus(edit.get());
    std::vector<double> latencies;
    for (auto _ : state)
        latencies = typeAtAPace(edit.get(), edit->paints);
    reportLatencies(state, latencies);
    state.counters["blocks"] = edit->document()->blockCount();
}
BENCHMARK(KeystrokeInQTextEdit)->Arg(20)->Arg(200)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

// Paragraphs of words, the argument each one's length in KB: one of 400 KB,
// or a page full of paragraphs of 1 KB (a page holds as many lines either
// way). The caret is in the middle of the middle paragraph, its page shown.
struct ParagraphWindow : FTLetterWindow
{
    explicit ParagraphWindow(int kilobytes)
        : FTLetterWindow(1, true), rtf(VariedLetter::Paragraphs(kilobytes < 10 ? 9 : 1, qsizetype(kilobytes) * 1024))
    {
        ft->setRTF(rtf);
        ft->updateFull();
        FTDocument& doc = *ft->getDoc();
        typed = (doc.getParagraphCount() - 1) / 2; // the RTF ends with an empty paragraph
        ft->setInsertionPoint(typed, doc.getParagraph(typed)->getLength() / 2, true);
        ft->scrollToCaret();
        ft->updateFull();
        // On the screen before the first key: a window not yet shown paints
        // nothing, and the first keys timed would draw nothing.
        focus(Native::Widget(*ft));
    }
    const QByteArray rtf;
    int typed = 0;
};

ParagraphWindow& paragraph(int kilobytes)
{
    return windowOf<ParagraphWindow>(kilobytes);
}

// The paint the event loop makes next: what the key marked for painting
// again, and no more.
void paintWhatChanged()
{
    QApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
}

void KeyInAParagraph(benchmark::State& state)
{
    ParagraphWindow& w = paragraph(int(state.range(0)));
    int key = 0;
    for (auto _ : state) {
        typeOrTakeBack(Native::Widget(*w.ft), key++);
        // What the deferred redraw does when its turn comes, then the paint.
        w.ft->updateDraw();
        paintWhatChanged();
    }
    state.counters["lines"] = w.ft->getDoc()->getParagraph(w.typed)->getLineCount();
    state.counters["characters"] = w.ft->getDoc()->getParagraph(w.typed)->getLength();
    state.counters["composed_lines"] = w.ft->getDoc()->getLastComposition().composedLines;
}
BENCHMARK(KeyInAParagraph)->Arg(1)->Arg(400)->Unit(benchmark::kMicrosecond)->MinTime(1.0)->Repetitions(3);

void KeyInAParagraphOfQTextEdit(benchmark::State& state)
{
    ParagraphWindow& w = paragraph(int(state.range(0)));
    CountedTextEdit edit;
    StyledText(edit.document()).SetRTFData(QString::fromLatin1(w.rtf));
    QTextCursor caret(edit.document()->firstBlock());
    caret.setPosition(caret.block().length() / 2);
    edit.setTextCursor(caret);
    edit.ensureCursorVisible();
    focus(&edit);
    int key = 0;
    for (auto _ : state) {
        typeOrTakeBack(&edit, key++);
        paintWhatChanged();
    }
    state.counters["characters"] = edit.document()->characterCount();
}
BENCHMARK(KeyInAParagraphOfQTextEdit)->Arg(400)->Unit(benchmark::kMicrosecond)->MinTime(1.0)->Repetitions(3);

} // namespace

int main(int argc, char** argv)
{
    int count = 0;
    std::vector<char*> args = interleaved(argc, argv, count);
    const auto ours = [](int pages) { return "KeystrokeInTheControl/" + std::to_string(pages) + "/iterations:1"; };
    const auto qt = [](int pages) { return "KeystrokeInQTextEdit/" + std::to_string(pages) + "/iterations:1"; };
    RatioReporter reporter({
        {"keystroke to the screen, 20 pages, median", ours(20), qt(20), 1.0, "median_ms"},
        {"keystroke to the screen, 20 pages, slowest tenth", ours(20), qt(20), 1.0, "p90_ms"},
        {"keystroke to the screen, 200 pages, median", ours(200), qt(200), 1.0, "median_ms"},
        {"keystroke to the screen, 200 pages, slowest tenth", ours(200), qt(200), 1.0, "p90_ms"},
        {"a key in a 400 KB paragraph, beside a 1 KB one", "KeyInAParagraph/400/min_time:1.000",
         "KeyInAParagraph/1/min_time:1.000", 2.0, "", "1 KB"},
        {"a key in a 400 KB paragraph", "KeyInAParagraph/400/min_time:1.000",
         "KeyInAParagraphOfQTextEdit/400/min_time:1.000", 1.0},
    });
    return RunBenchmarks<QApplication, Application>(count, args.data(), &reporter);
}
