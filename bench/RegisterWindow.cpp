// The register window's table with 20,000 rows: one full repaint of the
// rows in view (at the top and at the end of the register), and loading
// the register file into the window's table.
#include "BenchMain.h"
#include "framework/Native.h"
#include "app/ModuleGlobals.h"
#include "app/Preferences.h"
#include "framework/app/Application.h"
#include "framework/ui/Listbox.h"
#include "register/Records.h"
#include "register/RegisterModule.h"
#include "register/RegisterRow.h"
#include "register/RunningBalance.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QPixmap>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int Rows = 20000;

Records* FilledRegister()
{
    static Records* records = [] {
        Records* window = Records::Instance();
        ListboxModel& table = window->Record->Model();
        table.DeleteAllRows();
        table.AddRow(RegisterRow::OpeningRow(RegisterRow::Opening::Loader));
        for (int r = 1; r < Rows; ++r)
            table.AddRow(QStringList{"03/02/17", QString::number(r), QStringLiteral("Payee %1").arg(r % 50),
                                     "Memo", QString(), r % 4 ? "-12.50" : "+100.00", QString(), QString()});
        RegisterRow::SetRegisterColumns(table, 40);
        RunningBalance::ComputeFrom(table, 1);
        return window;
    }();
    return records;
}

void PaintRows(benchmark::State& state)
{
    Records* records = FilledRegister();
    records->Record->SetScrollPosition(int(state.range(0)));
    QWidget* viewport = static_cast<QAbstractScrollArea*>(Native::Widget(*records->Record))->viewport();
    for (auto _ : state)
        benchmark::DoNotOptimize(viewport->grab());
}

void LoadIntoWindow(benchmark::State& state)
{
    Records* records = FilledRegister();
    QTemporaryDir dir;
    const FolderItem file(dir.filePath("Default.csv"));
    RegisterModule::SaveRecords(file);
    for (auto _ : state)
        RegisterModule::LoadRecords(file);
    benchmark::DoNotOptimize(records->Record->ListCount());
}

} // namespace

BENCHMARK(PaintRows)->Arg(0)->Arg(Rows)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadIntoWindow)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    // A register load reads the preferences (the check numbers it finds
    // used): the defaults, in a data folder of the run's own.
    QTemporaryDir dataHome;
    qputenv("XDG_DATA_HOME", dataHome.path().toUtf8());
    ModuleGlobals::Prefs = std::make_shared<Dictionary>();
    ModuleGlobals::FillPreferenceDefaults(*ModuleGlobals::Prefs);
    return RunBenchmarks<QApplication, Application>(argc, argv);
}
