// The preferences file with a full check layout: 2,000 entries read and written.
#include "app/KeyValueFile.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Every key carries its own index, so no entry replaces another and the count asked for is the
// count held. Values cycle within 0 to 899: entry 200 gets 1400 % 900 = 500.
Dictionary LayoutPreferences(int count)
{
    Dictionary prefs;
    for (int i = 0; i < count; ++i)
        prefs.Value(QStringLiteral("WindowLayoutEditor\tElement%1\tleft").arg(i),
                    QStringLiteral("%1").arg(i * 7 % 900));
    return prefs;
}

void WritePreferences(benchmark::State& state)
{
    QTemporaryDir dir;
    const FolderItem file(dir.filePath("Vire.csv"));
    // Built ahead of the loop, so that the time is of the writing alone.
    const Dictionary prefs = LayoutPreferences(int(state.range(0)));
    for (auto _ : state)
        KeyValueFile::Write(file, prefs);
}

void ReadPreferences(benchmark::State& state)
{
    QTemporaryDir dir;
    const FolderItem file(dir.filePath("Vire.csv"));
    KeyValueFile::Write(file, LayoutPreferences(int(state.range(0))));
    for (auto _ : state) {
        // A new dictionary for each pass, so that every read fills an empty one rather than
        // replacing entries already there.
        Dictionary prefs;
        KeyValueFile::ReadInto(file, prefs);
        benchmark::DoNotOptimize(prefs.Count());
    }
}

BENCHMARK(WritePreferences)->Arg(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(ReadPreferences)->Arg(2000)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
