// The editor control showing the 200-page letter of varied text: one page
// drawn into the display picture at zoom 1 and 2, again and again and
// pages each drawn for the first time, a scroll from the first
// page to the last redrawing what shows (at most 8 ms a redraw), the letter
// opened from its XML with none of its words measured, and, in the same run, the same page drawn and the
// same letter opened by Qt's own text engine (QTextDocument) for the ratio.
#include "BenchMain.h"
#include "FTLetterWindow.h"
#include "FreshWidths.h"
#include "RatioReporter.h"

#include "framework/app/Application.h"
#include "framework/gfx/Fonts.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr int DisplayWidth = FTLetterWindow::DisplayWidth;
constexpr int DisplayHeight = FTLetterWindow::DisplayHeight;
// The pages each repetition of first draws shows.
constexpr int FirstDraws = FTLetter::Pages / 5;

// The letter's window; scrolls so that the top of a page is the display's top.
struct LetterWindow : FTLetterWindow
{
    using FTLetterWindow::FTLetterWindow;
    void showPage(int page) { ft->vScrollTo(ft->getDoc()->getStartOfPageDistance(page)); }
};

LetterWindow& letter()
{
    static LetterWindow* w = new LetterWindow;
    return *w;
}

// Page 100 at a zoom, the display showing that page alone.
void DrawOnePage(benchmark::State& state)
{
    LetterWindow& w = letter();
    w.ft->setScale(double(state.range(0)), true);
    w.showPage(FTLetter::Pages / 2);
    for (auto _ : state) {
        // Drawn as after a scroll: background, shadow and the page.
        w.ft->invalidateBackground();
        w.ft->draw();
    }
    state.counters["pages"] = w.ft->getDoc()->getNumberOfPages();
    w.ft->setScale(1.0, true);
}
// Five times each, ours and Qt's, compared by their medians.
BENCHMARK(DrawOnePage)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Repetitions(5)->DisplayAggregatesOnly();

// Pages drawn for the first time, one after another, as when a letter is
// read through: a letter of its own, whose lines no other benchmark of the
// run draws, each of its pages shown once over the run's repetitions, so
// that nothing comes from what an earlier draw of the same lines kept.
LetterWindow& otherLetter()
{
    static LetterWindow* w = new LetterWindow(FTLetter::Pages, false, FTLetter::Text::Varied, FTLetter::OtherSeed);
    return *w;
}

void DrawEachPageOnce(benchmark::State& state)
{
    LetterWindow& w = otherLetter();
    static int page = 1; // the window drew the first page when it opened
    for (auto _ : state)
        w.showPage(page++); // drawn as after a scroll
}
BENCHMARK(DrawEachPageOnce)->Unit(benchmark::kMillisecond)->Iterations(FirstDraws)->Repetitions(5)->DisplayAggregatesOnly();

// From the first page to the last in steps of the display's height.
void ScrollThroughTheLetter(benchmark::State& state)
{
    LetterWindow& w = letter();
    int steps = 0;
    for (auto _ : state) {
        steps = 0;
        w.ft->vScrollTo(0);
        for (int y = 0; y <= w.vScroll->Maximum(); y += DisplayHeight, ++steps)
            w.ft->vScrollTo(y);
    }
    state.counters["redraws"] = steps;
    // Seconds per redraw (the run's time over all the redraws).
    state.counters["per_redraw"] =
        benchmark::Counter(double(steps), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(ScrollThroughTheLetter)->Unit(benchmark::kMillisecond)->Iterations(3);

// Qt's twin draws the faces the control draws. The letter names families
// that the control resolves to installed equivalents of its own choosing
// (Helvetica is drawn in Liberation Sans) where Qt's font matching picks
// others (Nimbus Sans), and the control draws its glyphs unhinted: the
// same families stand in for the names in Qt's matching, and the twin
// draws unhinted too, so that both sides rasterise and blend the same
// glyphs.
QFont controlsFaces(QTextDocument& text)
{
    for (const QTextFormat& format : text.allFormats())
        for (const QString& name : format.toCharFormat().fontFamilies().toStringList())
            if (const QString family = Fonts::Family(name); family != name && !QFont::substitutes(name).contains(family))
                QFont::insertSubstitution(name, family);
    QFont font = text.defaultFont();
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

// The RTF in a QTextDocument laid out on the same text area, in the same
// faces.
void fillQt(QTextDocument& text, const QByteArray& rtf)
{
    FTLetter::fillQt(text, rtf);
    text.setDefaultFont(controlsFaces(text));
}

// The same RTF in a QTextDocument laid out on the same text area.
void fillQtDocument(QTextDocument& text)
{
    fillQt(text, letter().rtf());
}

// One page's stretch of the Qt document drawn into an image of the
// display's size, as the control draws a page into its display: clipped,
// as the control's drawing is, to the part of the page's text the display
// shows (at zoom 2, half its width and height).
void drawQtPage(QTextDocument& text, QImage& image, int page, double zoom = 1)
{
    const double pageTop = page * FTLetter::TextHeight;
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.scale(zoom, zoom);
    painter.translate(72, 72 - pageTop);
    const QRectF shown = painter.transform().inverted().mapRect(QRectF(image.rect()));
    text.drawContents(&painter, shown & QRectF(0, pageTop, FTLetter::TextWidth, FTLetter::TextHeight));
}

void QtDrawsTheSamePage(benchmark::State& state)
{
    QTextDocument text;
    fillQtDocument(text);
    text.documentLayout()->documentSize(); // the whole layout, as the model composed it
    QImage image(DisplayWidth, DisplayHeight, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state)
        drawQtPage(text, image, FTLetter::Pages / 2, double(state.range(0)));
    state.counters["blocks"] = text.blockCount();
}
BENCHMARK(QtDrawsTheSamePage)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Repetitions(5)->DisplayAggregatesOnly();

// Qt drawing the same pages in the same order, each once.
void QtDrawsEachPageOnce(benchmark::State& state)
{
    QTextDocument text;
    fillQt(text, otherLetter().rtf());
    text.documentLayout()->documentSize();
    QImage image(DisplayWidth, DisplayHeight, QImage::Format_ARGB32_Premultiplied);
    static int page = 1;
    for (auto _ : state)
        drawQtPage(text, image, page++);
}
BENCHMARK(QtDrawsEachPageOnce)->Unit(benchmark::kMillisecond)->Iterations(FirstDraws)->Repetitions(5)->DisplayAggregatesOnly();

// Opening the letter: its XML set into the control, which reads it,
// composes and paginates it and draws the first page into the display. Each
// time with a measurer that knows none of its words, as Qt's side starts
// each time with a new document.
void OpenTheLetter(benchmark::State& state)
{
    LetterWindow& w = letter();
    const QString xml = w.ft->getDoc()->getXML();
    for (auto _ : state) {
        forgetWordWidths(state, true);
        w.ft->setXML(xml);
    }
    state.counters["pages"] = w.ft->getDoc()->getNumberOfPages();
    state.counters["MB"] = xml.toUtf8().size() / 1e6;
}
BENCHMARK(OpenTheLetter)->Unit(benchmark::kMillisecond);

// The same for Qt: the letter's HTML set into a QTextDocument, laid out in
// full and its first page drawn.
void QtOpensTheSameLetter(benchmark::State& state)
{
    QTextDocument source;
    fillQtDocument(source);
    const QString html = source.toHtml();
    QImage image(DisplayWidth, DisplayHeight, QImage::Format_ARGB32_Premultiplied);
    int pages = 0;
    for (auto _ : state) {
        QTextDocument text;
        text.setDocumentMargin(0);
        text.setPageSize(QSizeF(FTLetter::TextWidth, FTLetter::TextHeight));
        text.setDefaultFont(source.defaultFont());
        text.setHtml(html);
        pages = text.pageCount();
        drawQtPage(text, image, 0);
    }
    state.counters["pages"] = pages;
    state.counters["MB"] = html.toUtf8().size() / 1e6;
}
BENCHMARK(QtOpensTheSameLetter)->Unit(benchmark::kMillisecond);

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
    RatioReporter reporter({
        {"one page drawn at zoom 1", "DrawOnePage/1", "QtDrawsTheSamePage/1", 1.0},
        {"one page drawn at zoom 2", "DrawOnePage/2", "QtDrawsTheSamePage/2", 1.0},
        {"pages drawn the first time, zoom 1", "DrawEachPageOnce/iterations:40", "QtDrawsEachPageOnce/iterations:40", 1.0},
        {"the letter opened", "OpenTheLetter", "QtOpensTheSameLetter", 1.0},
    });
    return RunBenchmarks<QApplication, Application>(count, args.data(), &reporter);
}
