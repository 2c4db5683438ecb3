#pragma once
// The system alert sound. Tests replace the sound with a counter.
#include <functional>

void Beep();
// Replaces what Beep does; an empty function restores the system sound.
void SetBeepHandler(std::function<void()> handler);
