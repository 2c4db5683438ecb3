// Quillmark: fills in and prints bank checks.
//
// The process starts in this order: the framework (Qt, the program's fonts),
// the one-instance guard of the data folder, the file types, the
// application object with its initial menu bar and its menu handlers; then
// the event loop, whose first event is App::Event_Open. When the loop ends
// the module globals are released, and last the data folder's lock.
//
// A start while the program already runs for the same data folder brings
// the running program to the front and ends here, before any file is read
// or written: two instances would each save the register they read at
// their start over the other's. So does a start that cannot tell, after
// saying why in a window.
#include "shell/App.h"
#include "shell/StartLock.h"
#include "app/DataFolder.h"
#include "app/FileTypes.h"
#include "app/ModuleGlobals.h"
#include "framework/app/FirstPaintStamp.h"
#include "framework/app/SingleInstance.h"
#include "framework/gfx/Fonts.h"
#include "mainwindow/MainWindowModule.h"
#include "register/RegisterModule.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication qt(argc, argv);
    QApplication::setApplicationName(ModuleGlobals::AppName);
    FirstPaintStamp::InstallWhenAsked();

    ModuleGlobals::EnsureDataFolder();
    SingleInstance instance(ModuleGlobals::DataFolder());
    switch (StartLock::Take(instance)) {
    case StartLock::Outcome::GoOn:
        break;
    case StartLock::Outcome::AlreadyRunning:
        return 0;
    case StartLock::Outcome::Blocked:
        return 1;
    }

    Fonts::RegisterApplicationFonts();
    Fonts::UseSystemFontForTheApplication();
    ImageFileTypes::Types();
    TabSeparatedFileType();

    int exitCode = 0;
    {
        App app;
        app.MajorVersion = 3;
        app.MinorVersion = 0;
        app.BugVersion = 0;
        app.Register();
        instance.OnActivate = [&app] { app._WindowCheck_Action(); };
        exitCode = app.Run();
        instance.OnActivate = nullptr;
    }
    ModuleGlobals::ReleaseGlobals();
    MainWindowModule::ReleaseGlobals();
    RegisterModule::ReleaseGlobals();
    return exitCode;
}
