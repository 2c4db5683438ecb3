// A check committed with Return in the memo of the program itself, over a
// register of 200 rows and of 300,000 (19 MB), the event loop running as
// the user waits on it:
// - on the disk: from the Return until the register file on the disk holds
//   the check (the copy of the rows taken on the event loop, the writer
//   thread's encoding, the group written and synced); goal 1 s;
// - the next keystroke: from the Return until a key typed right after it
//   into the payee has been handled, or the longest the event loop was held
//   until the check was on the disk (a key typed then waits that long),
//   whichever is longer, for the median commit and the worst; goal 16 ms.
// Beside them, Qt's peers in the same run doing the same work: the same
// register written by Qt alone (its lines joined and encoded by QString,
// saved through QSaveFile and synced), and a key typed into a QLineEdit
// until the event loop has painted it (the program's figure holds the
// repaint of the face the Return cleared).
#include "BenchMain.h"
#include "ProgramData.h"

#include "checkface/MovingTextField.h"
#include "framework/Native.h"
#include "framework/app/Dialogs.h"
#include "mainwindow/WindowLayoutEditor.h"
#include "support/app/ScriptedDialogs.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

namespace {

void Press(QWidget* widget, Qt::Key key, const QString& text)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &release);
}

// Whether the file's last line holds the text.
bool EndsWithLineHolding(const QString& path, const QString& text)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() < 200)
        return false;
    file.seek(file.size() - 200);
    return file.read(200).contains(text.toUtf8());
}

double Milliseconds(const QElapsedTimer& clock)
{
    return double(clock.nsecsElapsed()) / 1e6;
}

void CommitOnTheDisk(benchmark::State& state)
{
    ProgramData::Write(int(state.range(0)));
    DialogService::Install(std::make_shared<ScriptedDialogs>());
    App app;
    WindowLayoutEditor* main = ProgramData::Start(app);
    const QString path = ModuleGlobals::DataFolder().Child(QStringLiteral("Default.csv")).ShellPath();
    // Each commit's worst wait of a key: the key typed right after the
    // Return, or the longest hold of the event loop until the disk.
    std::vector<double> waits;
    int n = 0;
    for (auto _ : state) {
        // The check typed as the user types it, field after field.
        const QString payee = QStringLiteral("Committed %1").arg(++n);
        const std::pair<MovingTextField*, QString> fields[] = {
            {main->TfPayee, payee}, {main->TfAmount, QStringLiteral("25.00")}, {main->TfFor, QStringLiteral("Rent")}};
        for (const auto& [field, text] : fields) {
            field->SetFocus();
            field->SetText(text);
            ProgramData::Flush();
        }

        QElapsedTimer clock;
        clock.start();
        // The file is watched from a thread of its own: the event loop's
        // holds are then the program's alone.
        std::atomic<qint64> onDisk{-1};
        std::atomic<bool> stop{false};
        std::thread watcher([&] {
            while (!stop && !EndsWithLineHolding(path, payee))
                std::this_thread::sleep_for(std::chrono::microseconds(200));
            onDisk = clock.nsecsElapsed();
        });
        Press(Native::Widget(*main->TfFor), Qt::Key_Return, QStringLiteral("\r"));
        Press(Native::Widget(*main->TfPayee), Qt::Key_X, QStringLiteral("x"));
        double wait = Milliseconds(clock);
        // A tick every millisecond: the gaps between ticks are the event
        // loop's holds.
        double lastTick = Milliseconds(clock);
        QTimer tick;
        tick.setTimerType(Qt::PreciseTimer);
        QObject::connect(&tick, &QTimer::timeout, [&] {
            const double now = Milliseconds(clock);
            wait = std::max(wait, now - lastTick);
            lastTick = now;
        });
        tick.start(1);
        while (onDisk < 0) {
            if (clock.elapsed() > 20000) {
                state.SkipWithError("the check did not reach the disk");
                stop = true;
                break;
            }
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
        watcher.join();
        tick.stop();
        waits.push_back(wait);
        state.SetIterationTime(double(onDisk) / 1e9);
        main->TfPayee->SetText(QString());
    }
    // The median commit, and the worst (a machine busy with other work
    // holds a process now and then whatever it does).
    std::sort(waits.begin(), waits.end());
    if (!waits.empty()) {
        state.counters["keystroke_ms"] = waits[waits.size() / 2];
        state.counters["worst_keystroke_ms"] = waits.back();
    }
    ProgramData::EndProgram(app);
    DialogService::Install(nullptr);
}

// Qt alone writes the same register: its rows' cells joined, encoded,
// saved and synced.
void QtWritesTheRegister(benchmark::State& state)
{
    QStringList rows;
    rows << QStringLiteral("01/01/17\t\t\tBeginning Balance\t0\t\t+1000.00\t");
    for (int r = 1; r < state.range(0); ++r)
        rows << ProgramData::RegisterLine(r);
    QTemporaryDir dir;
    for (auto _ : state) {
        QSaveFile file(dir.filePath(QStringLiteral("Default.csv")));
        file.open(QIODevice::WriteOnly);
        file.write((rows.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
        file.flush();
        ::fsync(file.handle());
        file.commit();
    }
}

// A key typed into a QLineEdit, until the event loop has painted it.
void QtKeystroke(benchmark::State& state)
{
    QLineEdit field;
    field.resize(400, 30);
    field.show();
    ProgramData::Flush();
    for (auto _ : state) {
        Press(&field, Qt::Key_X, QStringLiteral("x"));
        ProgramData::Flush();
        if (field.text().size() > 40)
            field.clear();
    }
}

// Prints each run, then the figures beside their goals and Qt's peers.
class Summary : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            const std::string name = run.benchmark_name();
            milliseconds[name] = run.GetAdjustedRealTime() * 1e3 / benchmark::GetTimeUnitMultiplier(run.time_unit);
            for (const char* counter : {"keystroke_ms", "worst_keystroke_ms"})
                if (const auto found = run.counters.find(counter); found != run.counters.end())
                    counters[name][counter] = found->second.value;
        }
        ConsoleReporter::ReportRuns(runs);
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::printf("\n%-8s %15s %19s %24s %15s\n", "rows", "commit on disk", "Qt writes it alone",
                    "next keystroke (worst)", "Qt's keystroke");
        for (const std::string rows : {"200", "300000"}) {
            const std::string ours = "CommitOnTheDisk/" + rows + "/iterations:" + (rows == "200" ? "20" : "10")
                                     + "/manual_time";
            std::printf("%-8s %12.1f ms %16.1f ms %11.2f ms (%6.2f ms) %12.3f ms\n", rows.c_str(), milliseconds[ours],
                        milliseconds["QtWritesTheRegister/" + rows], counters[ours]["keystroke_ms"],
                        counters[ours]["worst_keystroke_ms"], milliseconds["QtKeystroke"]);
        }
        std::printf("goals at 300000 rows: on the disk within 1000 ms, the next keystroke within 16 ms\n");
    }

private:
    std::map<std::string, double> milliseconds;
    std::map<std::string, std::map<std::string, double>> counters;
};

} // namespace

BENCHMARK(CommitOnTheDisk)->Arg(200)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(CommitOnTheDisk)->Arg(300000)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(QtWritesTheRegister)->Arg(200)->Arg(300000)->Unit(benchmark::kMillisecond);
BENCHMARK(QtKeystroke)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QTemporaryDir dataHome;
    qputenv("XDG_DATA_HOME", dataHome.path().toUtf8());
    Summary summary;
    return RunBenchmarks<QApplication>(argc, argv, &summary);
}
