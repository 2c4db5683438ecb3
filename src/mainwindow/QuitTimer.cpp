#include "mainwindow/QuitTimer.h"

#include "app/ModuleGlobals.h"
#include "mainwindow/MainWindowModule.h"
#include "mainwindow/WriteThrough.h"
#include "framework/app/Application.h"
#include "framework/core/Timer.h"
#include "framework/ui/Window.h"

namespace MainWindowModule {

void QuitLater()
{
    // From here the quit writes everything itself, and says its failures.
    WriteThrough::Stop();
    if (QuitTimer)
        QuitTimer->SetMode(Timer::ModeSingle);
}

void CloseAllWindows(Timer& sender)
{
    (void)sender;
    Application* app = Application::Current();
    if (!app)
        return;
    // A window that closes leaves the list, so the indexes below it stay
    // valid; one that a close handler added meanwhile waits for the next pass.
    for (int i = app->WindowCount() - 1; i >= 0; --i) {
        if (i >= app->WindowCount())
            continue;
        app->Window(i)->Close();
    }
}

} // namespace MainWindowModule
