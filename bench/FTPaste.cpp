// A paste of many paragraphs into the letter control: 20,000 short
// paragraphs of varied text on the clipboard as RTF, pasted at the caret in
// the middle of a letter of 20 pages through the control's Paste (its undo
// record included), laid out and drawn. Beside it the same RTF pasted into
// a QTextEdit holding the same letter: read from the clipboard through the
// same RTF reader (the framework's styled-text bridge) into a fragment,
// inserted at the caret, laid out and drawn.
#include "BenchMain.h"
#include "FTLetterWindow.h"
#include "QtLetterEdit.h"
#include "RatioReporter.h"
#include "VariedLetter.h"

#include "formattedtext/model/FTDocument.h"
#include "framework/Native.h"
#include "framework/app/Application.h"
#include "framework/app/Clipboard.h"

#include <QApplication>
#include <QTextBlock>
#include <benchmark/benchmark.h>

namespace {

constexpr int Pasted = 20000;
constexpr int LetterPages = 20;

const QByteArray& pastedRtf()
{
    static const QByteArray rtf = VariedLetter::ShortParagraphs(Pasted);
    return rtf;
}

FTLetterWindow& letter()
{
    static FTLetterWindow w(LetterPages, true);
    return w;
}

void PasteIntoTheControl(benchmark::State& state)
{
    FTLetterWindow& w = letter();
    FTDocument& doc = *w.ft->getDoc();
    for (auto _ : state) {
        state.PauseTiming();
        doc.setRTF(w.rtf());
        w.ft->updateFull();
        const int middle = doc.getParagraphCount() / 2;
        w.ft->setInsertionPoint(middle, doc.getParagraph(middle)->getLength() / 2, true);
        {
            Clipboard clipboard;
            clipboard.SetRawData(QStringLiteral("RTF "), pastedRtf());
        }
        state.ResumeTiming();
        w.ft->editPasteAction();
        // What the deferred redraw does on its next tick, then the paint.
        w.ft->updateDraw();
        Native::Widget(*w.ft)->repaint();
    }
    state.counters["paragraphs"] = doc.getParagraphCount();
    state.counters["pages"] = doc.getNumberOfPages();
}
BENCHMARK(PasteIntoTheControl)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

void PasteIntoQTextEdit(benchmark::State& state)
{
    FTLetterWindow& w = letter();
    QtLetterEdit qt;
    QTextEdit& edit = qt.edit;
    for (auto _ : state) {
        state.PauseTiming();
        qt.setRtf(w.rtf());
        edit.document()->documentLayout()->documentSize();
        QTextCursor caret(edit.document()->findBlockByNumber(edit.document()->blockCount() / 2));
        caret.setPosition(caret.block().position() + caret.block().length() / 2);
        edit.setTextCursor(caret);
        {
            Clipboard clipboard;
            clipboard.SetRawData(QStringLiteral("RTF "), pastedRtf());
        }
        state.ResumeTiming();
        qt.pasteClipboardRtf();
    }
    state.counters["paragraphs"] = edit.document()->blockCount();
}
BENCHMARK(PasteIntoQTextEdit)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    RatioReporter reporter({
        {"paste 20,000 paragraphs into a 20-page letter", "PasteIntoTheControl/iterations:3/real_time",
         "PasteIntoQTextEdit/iterations:3/real_time", 0.5},
    });
    return RunBenchmarks<QApplication, Application>(argc, argv, &reporter);
}
