#pragma once
// The framework's System module: pointer state and the clocks.
#include <cstdint>

namespace System {

// Pointer position in screen coordinates, from the input state.
int MouseX();
int MouseY();
bool MouseDown();
// Sixtieths of a second since the program started.
int64_t Ticks();
// Microseconds since the program started.
double Microseconds();

} // namespace System
