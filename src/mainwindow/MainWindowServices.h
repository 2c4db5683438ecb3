#pragma once
// What the main window needs of the application above it, in one place so
// that the program wires it once and tests replace it: whether the
// application quits for good, the start of that quit, and the Window
// menu's register command.
#include <functional>

namespace MainWindowServices {

// True once the application quits for good: the main window began to
// close, or the application is shutting down.
extern std::function<bool()> QuitForGood;
// The main window starts closing: from then on the application quits for
// good, and no window is created any more.
extern std::function<void()> BeginQuitForGood;
// The toolbar's Register item: what the Window menu's Register command does.
extern std::function<void()> ShowRegister;

} // namespace MainWindowServices
