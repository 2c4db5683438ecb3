#pragma once
// Keys timed as the user waits for them: each posted to the window, the
// event loop running, until the editor's paint has put it on the screen;
// the keys come at a typist's pace (a tick of the control's deferred
// redraw to three apart, at random phases of the tick). The control in its
// window holding a letter, and QTextEdit holding the same letter (the same
// RTF through the styled-text bridge), the caret where ours stands, their
// paints counted alike.
#include "FTLetterWindow.h"

#include "formattedtext/model/FTPage.h"
#include "framework/gfx/Graphics.h"

#include <QApplication>
#include <QKeyEvent>
#include <QRandomGenerator>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

namespace KeysAtAPace {

constexpr int DisplayWidth = FTLetterWindow::DisplayWidth;
constexpr int DisplayHeight = FTLetterWindow::DisplayHeight;
// Keys timed in each run, and the pace they come at (milliseconds apart).
constexpr int Keys = 40;
constexpr int FastestPace = 55;
constexpr int SlowestPace = 165;

using Clock = std::chrono::steady_clock;

inline double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The text a typist types, a character at a time.
inline QString keyAt(int index)
{
    static const QString text = QStringLiteral("the quick brown fox jumps over a lazy dog ");
    return text.mid(index % text.size(), 1);
}

inline void postKey(QWidget* widget, const QString& key)
{
    QApplication::postEvent(widget, new QKeyEvent(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, key));
    QApplication::postEvent(widget, new QKeyEvent(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, key));
}

// The event loop running for a while.
inline void runEventLoop(double milliseconds)
{
    const Clock::time_point start = Clock::now();
    while (millisecondsSince(start) < milliseconds)
        QApplication::processEvents(QEventLoop::AllEvents, 1);
}

// Gives the window, and the widget in it, the keyboard focus.
inline void focus(QWidget* widget)
{
    widget->window()->show();
    widget->window()->activateWindow();
    widget->setFocus();
    runEventLoop(50);
}

// Types keys at the typist's pace into `widget`, each posted to the event
// loop, and answers how long each took to be painted (`painted` counts the
// paints that show the key).
inline std::vector<double> typeAtAPace(QWidget* widget, const int& painted, int keys = Keys)
{
    QRandomGenerator random(Keys);
    std::vector<double> latencies;
    for (int key = 0; key < keys; ++key) {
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

// The same keys typed by a typist of its own, a thread that posts each at
// its time whatever the event loop is doing, as the window system hands
// keys over: a key that comes while the event loop is busy (writing a
// letter) waits for it, as the user's does. Each key is timed from its
// posting to the first paint after the widget took it.
inline std::vector<double> typeFromATypist(QWidget* widget, const int& painted, int keys)
{
    struct Taken : QObject
    {
        int count = 0;
        bool eventFilter(QObject*, QEvent* event) override
        {
            count += event->type() == QEvent::KeyPress;
            return false;
        }
    } taken;
    widget->installEventFilter(&taken);
    std::vector<Clock::time_point> postedAt(static_cast<size_t>(keys));
    std::atomic<int> posted = 0;
    std::thread typist([&] {
        QRandomGenerator random(Keys);
        for (int key = 0; key < keys; ++key) {
            std::this_thread::sleep_for(std::chrono::milliseconds(FastestPace + random.bounded(SlowestPace - FastestPace)));
            postedAt[size_t(key)] = Clock::now();
            posted = key + 1;
            postKey(widget, keyAt(key));
        }
    });
    std::vector<double> latencies;
    int paints = painted;
    const Clock::time_point start = Clock::now();
    while (int(latencies.size()) < keys && millisecondsSince(start) < keys * SlowestPace + 5000) {
        QApplication::processEvents(QEventLoop::AllEvents, 1);
        if (painted == paints)
            continue;
        paints = painted;
        const Clock::time_point now = Clock::now();
        while (int(latencies.size()) < std::min(taken.count, posted.load()))
            latencies.push_back(std::chrono::duration<double, std::milli>(now - postedAt[latencies.size()]).count());
    }
    typist.join();
    widget->removeEventFilter(&taken);
    return latencies;
}

inline void reportLatencies(benchmark::State& state, std::vector<double> latencies)
{
    std::sort(latencies.begin(), latencies.end());
    state.counters["median_ms"] = latencies[latencies.size() / 2];
    state.counters["p90_ms"] = latencies[latencies.size() * 9 / 10];
}

// The control in a window with its scrollbars, holding a letter of some
// pages (or the letter given), the caret in the middle of the page halfway
// through, that page shown; its paints counted.
struct LetterWindow : FTLetterWindow
{
    explicit LetterWindow(int pages) : FTLetterWindow(pages, true), letter(rtf()) { placeCaret(pages / 2); }
    explicit LetterWindow(const QByteArray& letter) : FTLetterWindow(1, true), letter(letter)
    {
        ft->setRTF(letter);
        ft->updateFull();
        placeCaret(ft->getDoc()->getNumberOfPages() / 2);
    }

    const QByteArray letter;
    int paragraph = 0;
    int offset = 0;
    int paints = 0;

private:
    void placeCaret(int pageNumber)
    {
        FTDocument& doc = *ft->getDoc();
        FTPage* page = doc.getPage(pageNumber);
        paragraph = (page->getBeginOffset().paragraph + page->getEndOffset().paragraph) / 2;
        offset = doc.getParagraph(paragraph)->getLength() / 2;
        ft->setInsertionPoint(paragraph, offset, true);
        ft->vScrollTo(doc.getStartOfPageDistance(pageNumber));
        ft->updateFull();
        ft->OnPaint = [this](Graphics&) { ++paints; };
    }
};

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
inline std::unique_ptr<CountedTextEdit> qtTwin(LetterWindow& w)
{
    auto edit = std::make_unique<CountedTextEdit>();
    StyledText(edit->document()).SetRTFData(QString::fromLatin1(w.letter));
    edit->show();
    QTextCursor caret(edit->document()->findBlockByNumber(w.paragraph));
    caret.setPosition(caret.block().position() + std::min(w.offset, caret.block().length() - 1));
    edit->setTextCursor(caret);
    edit->ensureCursorVisible();
    return edit;
}

// The run's arguments with ours and Qt's repetitions interleaved in a
// random order, so that a busy spell of the shared machine falls on both
// alike rather than on whichever ran in it (a flag given to the run still
// decides); `count` becomes their number.
inline std::vector<char*> interleaved(int argc, char** argv, int& count)
{
    static char flag[] = "--benchmark_enable_random_interleaving=true";
    std::vector<char*> args(argv, argv + argc);
    args.insert(args.begin() + 1, flag);
    count = int(args.size());
    args.push_back(nullptr);
    return args;
}

} // namespace KeysAtAPace
