#pragma once
// The system alert sound, through the dialog service (which tests replace)
// unless a handler of its own is set.
#include <functional>

void Beep();
// Replaces what Beep does; an empty function restores the system sound.
void SetBeepHandler(std::function<void()> handler);
