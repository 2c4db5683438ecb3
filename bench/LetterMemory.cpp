// The memory a long letter takes in the program, as the user opens it: the
// program started on a register of 1,000 rows, then File > Open Letter of
// the 5 MB letter of varied text, laid out and shown, the event loop run
// until it is idle; how far its peak resident memory rises. Beside it the
// whole peak of a program of Qt's own editor holding the same letter: a
// QTextEdit shown, given the same file through the styled-text bridge,
// laid out, the event loop run likewise. Each runs in a process of its own
// (this program run again with --peak=program|qtextedit), so that neither
// counts the other's memory.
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
#include "mainwindow/WindowLayoutEditor.h"
#include "shell/App.h"
#include "support/app/ScriptedDialogs.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextEdit>
#include <benchmark/benchmark.h>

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

// The child: the program, or Qt's editor, with the letter open. Prints the
// peak before the letter is opened (the program's start, or Qt's editor
// shown empty) and after. The letter's bytes are made and let go before
// either, so that the generator's copy counts on neither side.
int printPeak(const char* what, int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir dataHome;
    qputenv("XDG_DATA_HOME", dataHome.path().toUtf8());
    const FolderItem file(dataHome.filePath(QStringLiteral("Letter.rtf")));
    TextFile::WriteBytes(file, FTLetter::generate(FTLetter::Text::Varied, LetterBytes));
    QApplication qt(argc, argv);
    double before = 0;
    if (std::strcmp(what, "program") == 0) {
        writeData();
        auto dialogs = std::make_shared<ScriptedDialogs>();
        dialogs->files = {file};
        DialogService::Install(dialogs);
        App app;
        app.Register();
        app.Event_Open();
        settle();
        before = statusMegabytes("VmHWM:");
        WindowLayoutEditor::Peek()->RunMenuHandler(QStringLiteral("FileOpenLetter"));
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
        StyledText(edit.document()).SetRTFData(QString::fromLatin1(TextFile::ReadBytes(file, LetterBytes * 2)));
        edit.document()->setUndoRedoEnabled(true);
        edit.document()->documentLayout()->documentSize();
        settle();
    }
    std::printf("%.1f %.1f\n", before, statusMegabytes("VmHWM:"));
    std::fflush(stdout);
    std::_Exit(0); // the peak is taken: closing the program down would only cost time
}

// MB: on the program's side the rise of its peak with the letter opened,
// on Qt's the whole peak of its editor holding the letter.
void PeakWithTheLetterOpen(benchmark::State& state)
{
    const bool program = state.range(0) == 0;
    const QString what = program ? QStringLiteral("program") : QStringLiteral("qtextedit");
    QList<QByteArray> figures;
    for (auto _ : state) {
        QProcess process;
        process.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--peak=") + what});
        process.waitForFinished(-1);
        figures = process.readAllStandardOutput().trimmed().split(' ');
    }
    const double before = figures.value(0).toDouble();
    const double peak = figures.value(1).toDouble();
    if (peak <= 0)
        state.SkipWithError("the child measured nothing");
    state.counters["before_MB"] = before;
    state.counters["peak_MB"] = peak;
    state.counters["MB"] = program ? peak - before : peak;
    state.SetLabel(what.toStdString());
}
BENCHMARK(PeakWithTheLetterOpen)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    const char* peak = "--peak=";
    if (argc == 2 && std::strncmp(argv[1], peak, std::strlen(peak)) == 0)
        return printPeak(argv[1] + std::strlen(peak), argc, argv);
    RatioReporter reporter({
        {"the program's peak rise, 5 MB letter opened", "PeakWithTheLetterOpen/0/iterations:1/real_time",
         "PeakWithTheLetterOpen/1/iterations:1/real_time", 0.6, "MB", "a QTextEdit program's peak"},
    });
    return RunBenchmarks<QCoreApplication>(argc, argv, &reporter);
}
