// A 20,000-row register: loaded, saved and backed up, and its whole
// running balance computed (the computation alone, without the walk's pacing).
// And the memory a register of 300,000 rows holds once loaded, a row at a
// time, beside what a row takes in its file.
#include "RegisterRows.h"

#include "framework/ui/ListboxModel.h"
#include "register/RegisterBackup.h"
#include "register/RegisterFile.h"
#include "register/RegisterRow.h"
#include "register/RunningBalance.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <malloc.h>

namespace {

// A filled register and a temporary folder to keep its files in.
struct FilledRegister
{
    FilledRegister() { RegisterRows::Fill(table); }
    FolderItem File(const QString& name) const { return FolderItem(dir.filePath(name)); }

    QTemporaryDir dir;
    ListboxModel table {RegisterRow::CellCount};
};

void SaveRegister(benchmark::State& state)
{
    FilledRegister reg;
    const FolderItem file = reg.File(QStringLiteral("Default.csv"));
    for (auto _ : state)
        RegisterFile::Save(reg.table, file);
}

void LoadRegister(benchmark::State& state)
{
    FilledRegister reg;
    const FolderItem file = reg.File(QStringLiteral("Default.csv"));
    RegisterFile::Save(reg.table, file);
    for (auto _ : state)
        RegisterFile::Load(reg.table, file);
}

void BackUpRegister(benchmark::State& state)
{
    FilledRegister reg;
    const FolderItem file = reg.File(QStringLiteral("VellumarFile.csv"));
    for (auto _ : state)
        RegisterBackup::Write(reg.table, file);
}

void ComputeWholeBalance(benchmark::State& state)
{
    FilledRegister reg;
    for (auto _ : state)
        RunningBalance::ComputeFrom(reg.table, 1);
}

// The bytes the heap holds for the process now.
double HeapInUse()
{
    const struct mallinfo2 heap = mallinfo2();
    return double(heap.uordblks + heap.hblkhd);
}

void RegisterRowsInMemory(benchmark::State& state)
{
    const int rows = int(state.range(0));
    QTemporaryDir dir;
    const FolderItem file(dir.filePath(QStringLiteral("Default.csv")));
    {
        ListboxModel written(RegisterRow::CellCount);
        RegisterRows::Fill(written, rows);
        RegisterFile::Save(written, file);
    }
    double held = 0;
    for (auto _ : state) {
        const double before = HeapInUse();
        ListboxModel table(RegisterRow::CellCount);
        RegisterFile::Load(table, file);
        held = HeapInUse() - before;
        if (table.ListCount() != rows)
            state.SkipWithError("the register did not load whole");
    }
    state.counters["memory_bytes_per_row"] = held / rows;
    state.counters["file_bytes_per_row"] = double(QFileInfo(file.ShellPath()).size()) / rows;
}

} // namespace

BENCHMARK(SaveRegister)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadRegister)->Unit(benchmark::kMillisecond);
BENCHMARK(BackUpRegister)->Unit(benchmark::kMillisecond);
BENCHMARK(ComputeWholeBalance)->Unit(benchmark::kMillisecond);
BENCHMARK(RegisterRowsInMemory)->Arg(300000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_MAIN();
