#pragma once
// Prints each run as the console does and, at the end, each of our figures
// over its peer's from Qt's text engine, measured in the same run, with the
// machine's load (others may be busy on it: only ratios of one run compare).
#include <benchmark/benchmark.h>

#include <QFile>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

class RatioReporter : public benchmark::ConsoleReporter
{
public:
    struct Ratio
    {
        std::string label;
        std::string ours;
        std::string qt;
        // The goal: ours over Qt's at most this.
        double goal;
        // A counter of both runs compared instead of their times.
        std::string counter = {};
        // What the second run is, where it is not Qt's engine.
        std::string peer = "Qt";
    };

    explicit RatioReporter(std::vector<Ratio> ratios) : ratios(std::move(ratios)) {}

    static std::string load()
    {
        QFile file(QStringLiteral("/proc/loadavg"));
        if (!file.open(QIODevice::ReadOnly))
            return "unknown";
        return file.readAll().split(' ').mid(0, 3).join(' ').toStdString();
    }

    bool ReportContext(const Context& context) override
    {
        std::printf("load average at the start: %s\n", load().c_str());
        return ConsoleReporter::ReportContext(context);
    }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        // A benchmark run several times compares by its median, reported
        // after the runs themselves: one busy moment of a shared machine
        // moves a median little.
        for (const Run& run : runs) {
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (run.run_type == Run::RT_Aggregate && !median)
                continue;
            benchmark::BenchmarkName runName = run.run_name;
            runName.repetitions.clear();
            const std::string name = runName.str();
            times[name] = run.GetAdjustedRealTime() * multiplier(run.time_unit);
            for (const auto& [counterName, counter] : run.counters)
                counters[name + "|" + counterName] = counter.value;
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::printf("load average at the end: %s\n", load().c_str());
        for (const Ratio& r : ratios) {
            const bool counted = !r.counter.empty();
            const double ours = counted ? counters[r.ours + "|" + r.counter] : times[r.ours] * 1e3;
            const double qt = counted ? counters[r.qt + "|" + r.counter] : times[r.qt] * 1e3;
            const char* unit = counted ? r.counter.c_str() : "ms";
            if (ours > 0 && qt > 0)
                std::printf("%-48s %9.3f %s / %s %9.3f %s = %5.2f (goal at most %.2f: %s)\n", r.label.c_str(), ours,
                            unit, r.peer.c_str(), qt, unit, ours / qt, r.goal, ours / qt <= r.goal ? "met" : "NOT met");
        }
        std::fflush(stdout);
    }

private:
    static double multiplier(benchmark::TimeUnit unit)
    {
        switch (unit) {
        case benchmark::kNanosecond: return 1e-9;
        case benchmark::kMicrosecond: return 1e-6;
        case benchmark::kMillisecond: return 1e-3;
        default: return 1;
        }
    }

    std::vector<Ratio> ratios;
    std::map<std::string, double> times;
    std::map<std::string, double> counters;
};
