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
// their start over the other's.
#include "shell/App.h"
#include "app/DataFolder.h"
#include "app/FileTypes.h"
#include "app/ModuleGlobals.h"
#include "framework/app/SingleInstance.h"
#include "framework/gfx/Fonts.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    QApplication qt(argc, argv);
    QApplication::setApplicationName(ModuleGlobals::AppName);

    ModuleGlobals::EnsureDataFolder();
    SingleInstance instance(ModuleGlobals::DataFolder());
    switch (instance.Acquire()) {
    case SingleInstance::Start::Running:
        if (!instance.ActivateRunning())
            std::fputs("Quillmark is already running for this data folder.\n", stderr);
        return 0;
    case SingleInstance::Start::Unguarded:
        std::fputs("Quillmark: the data folder cannot be locked; another start would not be noticed.\n", stderr);
        break;
    case SingleInstance::Start::First:
        break;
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
    return exitCode;
}
