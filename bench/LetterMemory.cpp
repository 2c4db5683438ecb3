// The memory a long letter takes in the program, as the user opens it and
// reads it: the program started on a register of 1,000 rows, then File >
// Open Letter of the 5 MB letter of varied text, laid out and shown, the
// event loop run until it is idle, then the letter scrolled through from
// its top to its end (each line shaped and drawn once). Beside it a plain Qt
// program of Qt's own editor doing the same with the same letter: a
// QTextEdit shown, given the letter as HTML by its own reader, laid out,
// scrolled through likewise. Each side's rise of its peak resident memory
// is compared with the other's, and each whole peak with the other's.
// Each runs in a process of its own (this program run again with
// --peak=program|qtextedit and the letters' folder), so that neither counts
// the other's memory.
#include "BenchMain.h"
#include "FTLetter.h"
#include "ProcessStatus.h"
#include "RatioReporter.h"

#include "app/DataFolder.h"
#include "app/KeyValueFile.h"
#include "app/ModuleGlobals.h"
#include "app/Preferences.h"
#include "framework/app/Dialogs.h"
#include "framework/io/TextFile.h"
#include "framework/styled/StyledText.h"
#include "formattedtext/control/FTScrollbar.h"
#include "formattedtext/control/FormattedText.h"
#include "letter/LetterFormattedText.h"
#include "mainwindow/MainWindowLetter.h"
#include "mainwindow/WindowLayoutEditor.h"
#include "shell/App.h"
#include "support/app/ScriptedDialogs.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTextEdit>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

constexpr qsizetype LetterBytes = 5 * 1024 * 1024;

// The event loop run for a while, its timers and paints with it.
void settle()
{
    QElapsedTimer running;
    running.start();
    while (running.elapsed() < 1500)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
}

// The data folder of a program with a register of 1,000 rows.
void writeData()
{
    ModuleGlobals::EnsureDataFolder();
    Dictionary prefs;
    ModuleGlobals::FillPreferenceDefaults(prefs);
    prefs.Value(QStringLiteral("ReportCrashes"), QStringLiteral("False"));
    KeyValueFile::Write(ModuleGlobals::PreferencesFile(), prefs);
    QString rows = QStringLiteral("01/01/17\t\t\tBeginning Balance\t0\t\t+1000.00\t\n");
    for (int r = 1; r < 1000; ++r)
        rows += QStringLiteral("03/%1/17\t%2\tPayee %3\tMemo %4\t0\t-%5.25\t\t\n")
                    .arg(r % 28 + 1, 2, 10, QLatin1Char('0'))
                    .arg(1000 + r)
                    .arg(r % 300)
                    .arg(r)
                    .arg(r % 900 + 100);
    TextFile::WriteAll(ModuleGlobals::DataFolder().Child(QStringLiteral("Default.csv")), rows, TextEncoding::MacRoman);
}

// The letter as the program opens it (RTF) and as a plain Qt program does
// (the HTML Qt writes of it, which Qt's own reader takes), made by the
// benchmark before either child starts, so that neither counts making them.
QString letterFile(const QString& folder, bool program)
{
    return folder + (program ? QStringLiteral("/Letter.rtf") : QStringLiteral("/Letter.html"));
}

void writeLetters(const QString& folder)
{
    const QByteArray rtf = FTLetter::generate(FTLetter::Text::Varied, LetterBytes);
    TextFile::WriteBytes(FolderItem(letterFile(folder, true)), rtf);
    QTextDocument document;
    StyledText(&document).SetRTFData(QString::fromLatin1(rtf));
    TextFile::WriteBytes(FolderItem(letterFile(folder, false)), document.toHtml().toUtf8());
}

// From the top of the letter to its end a screenful at a time, each drawn:
// every line of it shaped once.
void readThrough(FormattedText& ft)
{
    const ScrollBar* bar = ft.getVScrollbar();
    const int step = std::max(bar->PageStep(), 100);
    for (int y = 0; y <= bar->Maximum(); y += step) {
        ft.vScrollTo(y);
        QCoreApplication::processEvents();
    }
}

void readThrough(QTextEdit& edit)
{
    QScrollBar* bar = edit.verticalScrollBar();
    const int step = std::max(bar->pageStep(), 100);
    for (int y = 0; y <= bar->maximum(); y += step) {
        bar->setValue(y);
        edit.viewport()->repaint();
    }
}

// The child: the program, or a plain Qt program of Qt's editor, opening the
// letter of the folder. Prints its peak before the letter is opened (the
// program's start, or Qt's editor shown empty), once the letter is opened,
// and once it has been read through.
int printPeaks(const char* what, const QString& folder, int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir dataHome;
    qputenv("XDG_DATA_HOME", dataHome.path().toUtf8());
    QApplication qt(argc, argv);
    double before = 0;
    double opened = 0;
    if (std::strcmp(what, "program") == 0) {
        writeData();
        auto dialogs = std::make_shared<ScriptedDialogs>();
        dialogs->files = {FolderItem(letterFile(folder, true))};
        DialogService::Install(dialogs);
        App app;
        app.Register();
        app.Event_Open();
        settle();
        before = statusMegabytes("VmHWM:");
        WindowLayoutEditor* main = WindowLayoutEditor::Peek();
        main->RunMenuHandler(QStringLiteral("FileOpenLetter"));
        settle();
        opened = statusMegabytes("VmHWM:");
        readThrough(main->Letter().Text());
        settle();
    } else {
        // Qt's editor opens a file as the program does: read, given to the
        // editor with no undo record of the reading, laid out.
        QTextEdit edit;
        edit.resize(800, 500);
        edit.show();
        settle();
        before = statusMegabytes("VmHWM:");
        edit.document()->setUndoRedoEnabled(false);
        edit.setHtml(QString::fromUtf8(TextFile::ReadBytes(FolderItem(letterFile(folder, false)), LetterBytes * 8)));
        edit.document()->setUndoRedoEnabled(true);
        edit.document()->documentLayout()->documentSize();
        settle();
        opened = statusMegabytes("VmHWM:");
        readThrough(edit);
        settle();
    }
    std::printf("%.1f %.1f %.1f\n", before, opened, statusMegabytes("VmHWM:"));
    std::fflush(stdout);
    std::_Exit(0); // the peaks are taken: closing the program down would only cost time
}

// MB, on each side: the peak before the letter, the whole peak and its rise
// once the letter is opened, and once it has been read through.
void PeakWithTheLetterOpen(benchmark::State& state)
{
    const bool program = state.range(0) == 0;
    const QString what = program ? QStringLiteral("program") : QStringLiteral("qtextedit");
    QTemporaryDir letters;
    writeLetters(letters.path());
    QList<QByteArray> figures;
    for (auto _ : state) {
        QProcess process;
        process.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--peak=") + what, letters.path()});
        process.waitForFinished(-1);
        figures = process.readAllStandardOutput().trimmed().split(' ');
    }
    const double before = figures.value(0).toDouble();
    const double opened = figures.value(1).toDouble();
    const double read = figures.value(2).toDouble();
    if (read <= 0)
        state.SkipWithError("the child measured nothing");
    state.counters["before_MB"] = before;
    state.counters["opened_MB"] = opened;
    state.counters["opened_rise_MB"] = opened - before;
    state.counters["read_MB"] = read;
    state.counters["read_rise_MB"] = read - before;
    state.SetLabel(what.toStdString());
}
BENCHMARK(PeakWithTheLetterOpen)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    const char* peak = "--peak=";
    if (argc == 3 && std::strncmp(argv[1], peak, std::strlen(peak)) == 0)
        return printPeaks(argv[1] + std::strlen(peak), QString::fromLocal8Bit(argv[2]), argc, argv);
    const std::string ours = "PeakWithTheLetterOpen/0/iterations:1/real_time";
    const std::string qts = "PeakWithTheLetterOpen/1/iterations:1/real_time";
    const std::string peer = "a QTextEdit program's";
    RatioReporter reporter({
        {"peak rise, 5 MB letter opened", ours, qts, 1.0, "opened_rise_MB", peer},
        {"whole peak, 5 MB letter opened", ours, qts, 1.0, "opened_MB", peer},
        {"peak rise, 5 MB letter read through", ours, qts, 1.0, "read_rise_MB", peer},
        {"whole peak, 5 MB letter read through", ours, qts, 1.0, "read_MB", peer},
    });
    return RunBenchmarks<QCoreApplication>(argc, argv, &reporter);
}
