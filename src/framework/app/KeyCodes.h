#pragma once
// Key translation between Qt and the framework: the one-character key
// strings that KeyDown handlers receive, and the original platform's
// virtual key codes that Keyboard.AsyncKeyDown takes.
#include <QString>

class QKeyEvent;

namespace KeyCodes {

// The framework's key string for a key press: 8 backspace, 9 tab, 13
// return, 3 keypad enter, 27 escape, 28-31 left, right, up, down, 1 home,
// 4 end, 11 page up, 12 page down, 127 delete, else the typed character
// (with Ctrl held, the letter itself). Empty for a key that types nothing.
QString FrameworkKey(const QKeyEvent& event);

// The original platform's virtual key code of a Qt key, -1 when it has none.
int VirtualKeyCode(int qtKey, bool keypad);

} // namespace KeyCodes
