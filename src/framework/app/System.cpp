/*
 * Each function forwards to the current input state or a global clock; the leading :: keeps the
 * clock functions from calling themselves.
 */
#include "framework/app/System.h"

#include "framework/app/InputState.h"
#include "framework/core/Ticks.h"

namespace System {

int MouseX() { return InputState::Current().MousePosition().x(); }
int MouseY() { return InputState::Current().MousePosition().y(); }
bool MouseDown() { return InputState::Current().MouseButtonDown(); }
int64_t Ticks() { return ::Ticks(); }
double Microseconds() { return ::Microseconds(); }

} // namespace System
