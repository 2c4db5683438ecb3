// A commit in a register of 20,000 rows sets off the write of the
// register, its queue and the preferences as one group: the event loop only
// copies the rows and hands them to the writer thread, so the next
// keystroke (in a QLineEdit here) waits for that share alone. Beside it, in
// the same run, the keystroke after the same register written on the event
// loop (as every save did before the writer thread), and a keystroke alone.
#include "BenchMain.h"
#include "RegisterRows.h"

#include "framework/io/BackgroundWriter.h"
#include "framework/io/FileGroup.h"
#include "register/RegisterFile.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

void TypeInto(QWidget* widget)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
    QApplication::sendEvent(widget, &release);
}

struct Scene
{
    Scene()
    {
        RegisterRows::Fill(table);
        field.show();
    }
    // A commit: a memo changed in the middle of the register.
    void Commit(int n)
    {
        table.SetCell(RegisterRows::Rows / 2, RegisterRow::CellMemo, QStringLiteral("Memo %1").arg(n));
        if (field.text().size() > 1000)
            field.clear();
    }

    QTemporaryDir dir;
    FolderItem folder{dir.path()};
    ListboxModel table{RegisterRow::CellCount};
    QLineEdit field;
};

void KeystrokeAfterACommitWrittenThrough(benchmark::State& state)
{
    Scene scene;
    BackgroundWriter writer;
    int n = 0;
    for (auto _ : state) {
        scene.Commit(++n);
        std::function<QByteArray()> contents = RegisterFile::Contents(scene.table);
        writer.Submit([&scene, contents] {
            return FileGroup::Write(scene.folder, QStringLiteral("Checks.journal"),
                                    {{"Vire.csv", QByteArray("CurrentCheckNumber\t;\t42\n")},
                                     {"Default.csv", contents()},
                                     {"Default.pq", QByteArray("\t\t41\t03/02/17\tOak Hall\t125.00\tRent\n")}});
        });
        TypeInto(&scene.field);
        state.PauseTiming();
        writer.Wait();
        state.ResumeTiming();
    }
}

void KeystrokeAfterACommitWrittenOnTheEventLoop(benchmark::State& state)
{
    Scene scene;
    int n = 0;
    for (auto _ : state) {
        scene.Commit(++n);
        RegisterFile::Save(scene.table, scene.folder.Child("Default.csv"));
        TypeInto(&scene.field);
    }
}

void KeystrokeAlone(benchmark::State& state)
{
    Scene scene;
    int n = 0;
    for (auto _ : state) {
        scene.Commit(++n);
        TypeInto(&scene.field);
    }
}

} // namespace

BENCHMARK(KeystrokeAfterACommitWrittenThrough)->Unit(benchmark::kMillisecond);
BENCHMARK(KeystrokeAfterACommitWrittenOnTheEventLoop)->Unit(benchmark::kMillisecond);
BENCHMARK(KeystrokeAlone)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return RunBenchmarks<QApplication>(argc, argv);
}
