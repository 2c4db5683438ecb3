// A 20,000-row register: loaded, saved and backed up, and its whole
// running balance computed (the computation alone, without the walk's pacing).
#include "RegisterRows.h"

#include "framework/ui/ListboxModel.h"
#include "register/RegisterBackup.h"
#include "register/RegisterFile.h"
#include "register/RegisterRow.h"
#include "register/RunningBalance.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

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

} // namespace

BENCHMARK(SaveRegister)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadRegister)->Unit(benchmark::kMillisecond);
BENCHMARK(BackUpRegister)->Unit(benchmark::kMillisecond);
BENCHMARK(ComputeWholeBalance)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
