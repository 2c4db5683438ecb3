#pragma once
// The moment a process first painted a window, for the harness that times
// a process's start beside a plain Qt program's (bench/StartProcess.cpp):
// with QM_FIRST_PAINT_STAMP set in the environment, the first paint of any
// widget is followed, once that paint has ended and reached the window, by
// one line on the standard error output,
//     first paint <nanoseconds of CLOCK_MONOTONIC>
// Without the variable nothing is watched.
namespace FirstPaintStamp {

// Called once the application object exists.
void InstallWhenAsked();

} // namespace FirstPaintStamp
