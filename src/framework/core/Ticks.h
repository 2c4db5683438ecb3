#pragma once
// The monotonic clock: time since the program started, unaffected by
// changes of the wall clock. Tests replace its source to stay deterministic.
#include <cstdint>
#include <functional>

// Microseconds since the start.
double Microseconds();
// Sixtieths of a second since the start.
int64_t Ticks();

// Replaces the source of Microseconds and Ticks (microseconds since any
// fixed point); an empty function restores the system's monotonic clock.
void SetMicrosecondsSource(std::function<int64_t()> source);
