// A 20,000-row register: loaded, saved and backed up, and its whole
// running balance computed (the computation alone, without the walk's pacing).
#include "framework/ui/ListboxModel.h"
#include "register/RegisterBackup.h"
#include "register/RegisterFile.h"
#include "register/RegisterRow.h"
#include "register/RunningBalance.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int Rows = 20000;

void Fill(ListboxModel& table)
{
    table.AddRow(RegisterRow::OpeningRow(RegisterRow::Opening::Bare));
    table.SetCell(0, RegisterRow::CellBalance, QStringLiteral("+10000.00"));
    for (int r = 1; r < Rows; ++r) {
        table.AddRow(QStringList{QStringLiteral("03/%1/17").arg(r % 28 + 1, 2, 10, QLatin1Char('0')),
                                 QString::number(1000 + r), QStringLiteral("Payee, number %1").arg(r % 300),
                                 QStringLiteral("Memo for entry %1").arg(r), QString(),
                                 r % 5 ? QStringLiteral("-1,%1.25").arg(r % 900 + 100) : QStringLiteral("+2500.00"),
                                 QString(), QString()});
        table.SetCellCheck(r, RegisterRow::CellCleared, r % 3 == 0);
    }
}

// A filled register and a temporary folder to keep its files in.
struct FilledRegister
{
    FilledRegister() { Fill(table); }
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
