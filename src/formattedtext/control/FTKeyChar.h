#pragma once
// The framework's key strings of the editing keys, as the control's key
// road tells them apart (the first character of the key string).
namespace FTKeyChar {

enum : char16_t {
    Home = 1,
    KeypadEnter = 3,
    End = 4,
    Backspace = 8,
    Tab = 9,
    PageUp = 11,
    PageDown = 12,
    Return = 13,
    Left = 28,
    Right = 29,
    Up = 30,
    Down = 31,
    Delete = 127,
};

} // namespace FTKeyChar
