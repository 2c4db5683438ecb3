#pragma once
// The main window's own state: the toolbar's account button and its menu,
// and the quit timer. Made by the main window and the shell when they need
// them; released once the event loop has ended.
#include <memory>

class MenuItem;
class Timer;
class ToolButton;

namespace MainWindowModule {

extern MenuItem* AccountMenu;               // drop-down menu of the toolbar's account button
extern ToolButton* AccountToolButton;       // the toolbar's account button
extern std::shared_ptr<Timer> QuitTimer;    // closes the windows at quit (QuitTimer.h)

// Releases the main window's state once the event loop has ended.
void ReleaseGlobals();

} // namespace MainWindowModule
