#pragma once
// The letter's text measurer remembers the width of every word it meets for
// the rest of the process, so a letter composed a second time shapes no
// word. Opening a letter for the first time is what a user feels: a
// benchmark of it starts each run with a measurer that knows no word.
#include "formattedtext/model/FTUtilities.h"

#include <benchmark/benchmark.h>

// Forgets every width remembered, outside the timing, when asked.
inline void forgetWordWidths(benchmark::State& state, bool forget)
{
    if (!forget)
        return;
    state.PauseTiming();
    FTUtilities::setMeasurer(nullptr);
    state.ResumeTiming();
}
