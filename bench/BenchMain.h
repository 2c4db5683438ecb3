#pragma once
// The one main of the benchmarks that need Qt. Qt runs offscreen unless a platform is named, so the
// benchmarks also run on a machine without a display.
#include <benchmark/benchmark.h>

#include <QByteArray>
#include <tuple>

// QtApplication is QGuiApplication or QApplication; Services are made after it and gone before it (the
// framework's Application, for the benchmarks that drive windows). A nil reporter is the console's.
template <class QtApplication, class... Services>
int RunBenchmarks(int argc, char** argv, benchmark::BenchmarkReporter* reporter = nullptr)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QtApplication qt(argc, argv);
    [[maybe_unused]] std::tuple<Services...> services;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks(reporter);
    benchmark::Shutdown();
    return 0;
}
