#pragma once
// The road by which the program closes its windows at quit: File > Quit
// and the main window's close arm the quit timer (MainWindowModule::QuitTimer,
// made by App::Event_Open), which fires once 100 ms later and asks every
// window to close, from the backmost to the frontmost. A window that
// refuses (the register window hides the first time) is asked again in
// the next pass, which the main window arms while it closes.
class Timer;

namespace MainWindowModule {

// Arms the quit timer to fire once; each further call arms it again.
// Nothing before the timer exists.
void QuitLater();

// The quit timer's action: asks each window of the window list to close,
// from the last index down to the first.
void CloseAllWindows(Timer& sender);

} // namespace MainWindowModule
