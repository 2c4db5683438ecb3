// A keystroke to the screen in the editor control holding the letter: a key
// typed in the middle of the page halfway through, through the undo record,
// recomposition and repagination, to the redraw of the page shown (the
// display picture drawn and copied to the widget). In the same run the same
// keystroke in a QTextEdit holding the same text (the same RTF through the
// styled-text bridge), and the ratio of the two, for letters of varied
// text of 20 and of 200 pages.
#include "BenchMain.h"
#include "FTLetterWindow.h"
#include "RatioReporter.h"

#include "formattedtext/model/FTPage.h"
#include "framework/Native.h"
#include "framework/app/Application.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <benchmark/benchmark.h>

#include <map>
#include <memory>

namespace {

constexpr int DisplayWidth = FTLetterWindow::DisplayWidth;
constexpr int DisplayHeight = FTLetterWindow::DisplayHeight;

void typeInto(QWidget* widget)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
    QApplication::sendEvent(widget, &release);
}

// The control in a window with its scrollbars, holding a letter of some
// pages, the caret in the middle of the page halfway through, that page shown.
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
    }

    int paragraph = 0;
    int offset = 0;
};

LetterWindow& letter(int pages)
{
    static std::map<int, std::unique_ptr<LetterWindow>> letters;
    std::unique_ptr<LetterWindow>& w = letters[pages];
    if (!w)
        w = std::make_unique<LetterWindow>(pages);
    return *w;
}

void KeystrokeInTheControl(benchmark::State& state)
{
    LetterWindow& w = letter(int(state.range(0)));
    for (auto _ : state) {
        typeInto(Native::Widget(*w.ft));
        // What the deferred redraw does on its next tick, then the paint.
        w.ft->updateDraw();
        Native::Widget(*w.ft)->repaint();
    }
    const auto& counts = w.ft->getDoc()->getLastComposition();
    state.counters["pages"] = w.ft->getDoc()->getNumberOfPages();
    state.counters["composed"] = counts.composedParagraphs;
    state.counters["rebuilt_pages"] = counts.rebuiltPages;
}
BENCHMARK(KeystrokeInTheControl)->Arg(20)->Arg(200)->Unit(benchmark::kMillisecond);

// The same text and the same caret in Qt's own editor.
void KeystrokeInQTextEdit(benchmark::State& state)
{
    LetterWindow& w = letter(int(state.range(0)));
    QTextEdit edit;
    edit.resize(DisplayWidth, DisplayHeight);
    edit.setLineWrapMode(QTextEdit::FixedPixelWidth);
    edit.setLineWrapColumnOrWidth(int(FTLetter::TextWidth));
    edit.document()->setDocumentMargin(0);
    StyledText(edit.document()).SetRTFData(QString::fromLatin1(w.rtf()));
    edit.show();
    QTextCursor caret(edit.document()->findBlockByNumber(w.paragraph));
    caret.setPosition(caret.block().position() + std::min(w.offset, caret.block().length() - 1));
    edit.setTextCursor(caret);
    edit.ensureCursorVisible();
    edit.viewport()->repaint();
    for (auto _ : state) {
        typeInto(&edit);
        edit.viewport()->repaint();
    }
    state.counters["blocks"] = edit.document()->blockCount();
}
BENCHMARK(KeystrokeInQTextEdit)->Arg(20)->Arg(200)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    RatioReporter reporter({
        {"keystroke to the screen, 20 pages", "KeystrokeInTheControl/20", "KeystrokeInQTextEdit/20", 1.0},
        {"keystroke to the screen, 200 pages", "KeystrokeInTheControl/200", "KeystrokeInQTextEdit/200", 1.0},
    });
    return RunBenchmarks<QApplication, Application>(argc, argv, &reporter);
}
