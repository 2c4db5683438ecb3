/*
 * Defines the toolbar pointers and the quit timer, null until set; ReleaseGlobals drops them
 * without deleting the toolbar objects.
 */
#include "mainwindow/MainWindowModule.h"

namespace MainWindowModule {

MenuItem* AccountMenu = nullptr;
ToolButton* AccountToolButton = nullptr;
std::shared_ptr<Timer> QuitTimer;

void ReleaseGlobals()
{
    AccountMenu = nullptr;
    AccountToolButton = nullptr;
    QuitTimer.reset();
}

} // namespace MainWindowModule
