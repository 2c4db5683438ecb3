#include "framework/app/Keyboard.h"

#include "framework/app/InputState.h"

namespace Keyboard {

bool AsyncKeyDown(int keyCode) { return InputState::Current().KeyDown(keyCode); }
bool AsyncOptionKey() { return InputState::Current().OptionKey(); }
bool AsyncCommandKey() { return InputState::Current().CommandKey(); }
bool AsyncShiftKey() { return InputState::Current().ShiftKey(); }
bool AsyncControlKey() { return InputState::Current().ControlKey(); }
bool OptionKey() { return AsyncOptionKey(); }
bool CommandKey() { return AsyncCommandKey(); }
bool ShiftKey() { return AsyncShiftKey(); }
bool ControlKey() { return AsyncControlKey(); }

} // namespace Keyboard
