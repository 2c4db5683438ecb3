#pragma once
// The background-task hook at which the program's long loops yield (after
// each register row, each line of a settings file, each element printed).
// It is deliberately a no-op: running the event loop from inside those loops
// would re-enter code that is not re-entrant (the register, the print queue,
// the RTF reader). Work that must not freeze a window runs on timers instead.
namespace BackgroundTasks {

inline void Yield() {}

} // namespace BackgroundTasks
