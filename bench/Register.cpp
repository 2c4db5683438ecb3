// A 20,000-row register: loaded, saved and backed up, and its whole
// running balance computed (the computation alone, without the walk's pacing).
// And the memory a register of 300,000 rows holds once loaded, a row at a
// time, beside what a row takes in its file; and what its memos'
// suggestions hold, a text at a time, beside the text's own bytes.
#include "RegisterRows.h"

#include "app/ModuleGlobals.h"
#include "framework/ui/ListboxModel.h"
#include "register/CheckRegister.h"
#include "register/RegisterBackup.h"
#include "register/RegisterFile.h"
#include "register/RegisterRow.h"
#include "register/RunningBalance.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <malloc.h>
#include <unistd.h>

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

// The bytes of the process's own pages in memory now.
double Resident()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    return statm.readAll().split(' ').value(1).toDouble() * double(sysconf(_SC_PAGESIZE));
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
    // A save keeps the file's bytes for the next save: what the process
    // holds in memory for them after the save.
    double keptBySave = 0;
    {
        ListboxModel written(RegisterRow::CellCount);
        RegisterRows::Fill(written, rows);
        const double before = Resident();
        RegisterFile::Save(written, file);
        keptBySave = Resident() - before;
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
    state.counters["resident_after_a_save_bytes_per_row"] = keptBySave / rows;
    state.counters["file_bytes_per_row"] = double(QFileInfo(file.ShellPath()).size()) / rows;
}

// The memo column's suggestions (every memo distinct) as the current
// register keeps them and offers them to a field: when first made, after
// one commit and after ten.
void SuggestionsInMemory(benchmark::State& state)
{
    using namespace RegisterRow;
    const int rows = int(state.range(0));
    ListboxModel& table = CheckRegister::Current().Rows();
    table.DeleteAllRows();
    RegisterRows::Fill(table, rows);
    double first = 0;
    double afterOne = 0;
    double afterTen = 0;
    for (auto _ : state) {
        const double before = HeapInUse();
        CheckRegister::Current().OfferSuggestions(CellMemo);
        first = HeapInUse() - before;
        for (int n = 1; n <= 10; ++n) {
            AppendCheck(table, {"03/05/17", QString::number(n), "Zed", QStringLiteral("Committed %1").arg(n), "1.00", ""});
            CheckRegister::Current().OfferSuggestions(CellMemo);
            if (n == 1)
                afterOne = HeapInUse() - before;
        }
        afterTen = HeapInUse() - before;
    }
    double textBytes = 0;
    for (int r = 0; r < rows; ++r)
        textBytes += double(table.Cell(r, CellMemo).toUtf8().size());
    state.counters["first_bytes_per_text"] = first / rows;
    state.counters["one_commit_bytes_per_text"] = afterOne / rows;
    state.counters["ten_commits_bytes_per_text"] = afterTen / rows;
    state.counters["utf8_bytes_per_text"] = textBytes / rows;
    ModuleGlobals::SuggestionList.clear();
    table.DeleteAllRows();
}

} // namespace

BENCHMARK(SaveRegister)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadRegister)->Unit(benchmark::kMillisecond);
BENCHMARK(BackUpRegister)->Unit(benchmark::kMillisecond);
BENCHMARK(ComputeWholeBalance)->Unit(benchmark::kMillisecond);
BENCHMARK(RegisterRowsInMemory)->Arg(300000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(SuggestionsInMemory)->Arg(300000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_MAIN();
