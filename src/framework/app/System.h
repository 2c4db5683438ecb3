#pragma once
// The framework's System module: pointer state and the clocks.
#include <cstdint>

namespace System {

// Pointer position in screen coordinates, from the input state.
int MouseX();
int MouseY();
bool MouseDown();
// The framework's monotonic clock (framework/core/Ticks.h): sixtieths of a
// second and microseconds since the program started.
int64_t Ticks();
double Microseconds();

} // namespace System
