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
#include "FTLetterWindow.h"
#include "RatioReporter.h"

#include "formattedtext/model/FTPage.h"
#include "framework/Native.h"
#include "framework/app/Application.h"

#include <QApplication>
#include <QKeyEvent>
#include <QRandomGenerator>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace {

constexpr int DisplayWidth = FTLetterWindow::DisplayWidth;
constexpr int DisplayHeight = FTLetterWindow::DisplayHeight;
// Keys timed in each run, and the pace they come at (milliseconds apart).
constexpr int Keys = 40;
constexpr int FastestPace = 55;
constexpr int SlowestPace = 165;

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The text a typist types, a character at a time.
QString keyAt(int index)
{
    static const QString text = QStringLiteral("the quick brown fox jumps over a lazy dog ");
    return text.mid(index % text.size(), 1);
}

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

void postKey(QWidget* widget, const QString& key)
{
    QApplication::postEvent(widget, new QKeyEvent(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, key));
    QApplication::postEvent(widget, new QKeyEvent(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, key));
}

// The event loop running for a while.
void runEventLoop(double milliseconds)
{
    const Clock::time_point start = Clock::now();
    while (millisecondsSince(start) < milliseconds)
        QApplication::processEvents(QEventLoop::AllEvents, 1);
}

// Gives the window, and the widget in it, the keyboard focus.
void focus(QWidget* widget)
{
    widget->window()->show();
    widget->window()->activateWindow();
    widget->setFocus();
    runEventLoop(50);
}

// Types keys at the typist's pace into `widget`, each posted to the event
// loop, and answers how long each took to be painted (`painted` counts the
// paints that show the key).
std::vector<double> typeAtAPace(QWidget* widget, const int& painted)
{
    QRandomGenerator random(Keys);
    std::vector<double> latencies;
    for (int key = 0; key < Keys; ++key) {
        runEventLoop(FastestPace + random.bounded(SlowestPace - FastestPace));
        const int before = painted;
        const Clock::time_point posted = Clock::now();
        postKey(widget, keyAt(key));
        while (painted == before && millisecondsSince(posted) < 2000)
            QApplication::processEvents(QEventLoop::AllEvents, 1);
        latencies.push_back(millisecondsSince(posted));
    }
    return latencies;
}

void reportLatencies(benchmark::State& state, std::vector<double> latencies)
{
    std::sort(latencies.begin(), latencies.end());
    state.counters["median_ms"] = latencies[latencies.size() / 2];
    state.counters["p90_ms"] = latencies[latencies.size() * 9 / 10];
}

// The control in a window with its scrollbars, holding a letter of some
// pages, the caret in the middle of the page halfway through, that page
// shown; its paints counted.
struct LetterWindow : FTLetterWindow
{
    explicit LetterWindow(int pages) : FTLetterWindow(pages, true)
    {
        FTDocument& doc = *ft->getDoc();
        FTPage* page = doc.getPage(pages / 2);
        paragraph = (page->getBeginOffset().paragraph + page->getEndOffset().paragraph) / 2;
        offset = doc.getParagraph(paragraph)->getLength() / 2;
        ft->setInsertionPoint(paragraph, offset, true);
        ft->vScrollTo(doc.getStartOfPageDistance(pages / 2));
        ft->updateFull();
        ft->OnPaint = [this](Graphics&) { ++paints; };
    }

    int paragraph = 0;
    int offset = 0;
    int paints = 0;
};

LetterWindow& letter(int pages)
{
    static std::map<int, std::unique_ptr<LetterWindow>> letters;
    std::unique_ptr<LetterWindow>& w = letters[pages];
    if (!w)
        w = std::make_unique<LetterWindow>(pages);
    return *w;
}

// Qt's editor with its paints counted: a paint ends in paintEvent.
class CountedTextEdit : public QTextEdit
{
public:
    CountedTextEdit()
    {
        resize(DisplayWidth, DisplayHeight);
        setLineWrapMode(QTextEdit::FixedPixelWidth);
        setLineWrapColumnOrWidth(int(FTLetter::TextWidth));
        document()->setDocumentMargin(0);
    }
    int paints = 0;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QTextEdit::paintEvent(event);
        ++paints;
    }
};

// The same text in Qt's editor, the caret where ours stands.
std::unique_ptr<CountedTextEdit> qtTwin(LetterWindow& w)
{
    auto edit = std::make_unique<CountedTextEdit>();
    StyledText(edit->document()).SetRTFData(QString::fromLatin1(w.rtf()));
    edit->show();
    QTextCursor caret(edit->document()->findBlockByNumber(w.paragraph));
    caret.setPosition(caret.block().position() + std::min(w.offset, caret.block().length() - 1));
    edit->setTextCursor(caret);
    edit->ensureCursorVisible();
    return edit;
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
    static std::map<int, std::unique_ptr<ParagraphWindow>> windows;
    std::unique_ptr<ParagraphWindow>& w = windows[kilobytes];
    if (!w)
        w = std::make_unique<ParagraphWindow>(kilobytes);
    return *w;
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
    // Ours and Qt's repetitions are run interleaved in a random order, so
    // that a busy spell of the shared machine falls on both alike rather
    // than on whichever ran in it (a flag given to the run still decides).
    char interleaved[] = "--benchmark_enable_random_interleaving=true";
    std::vector<char*> args(argv, argv + argc);
    args.insert(args.begin() + 1, interleaved);
    int count = int(args.size());
    args.push_back(nullptr);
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
