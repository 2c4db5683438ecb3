// Quillmark: fills in and prints bank checks.
//
// The process starts in this order: the framework (Qt, the program's fonts),
// the file types, the application object with its initial menu bar and its
// menu handlers; then the event loop, whose first event is App::Event_Open.
// When the loop ends the module globals are released.
#include "app/App.h"
#include "app/DataFolder.h"
#include "app/FileTypes.h"
#include "app/ModuleGlobals.h"
#include "framework/gfx/Fonts.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication qt(argc, argv);
    QApplication::setApplicationName(ModuleGlobals::AppName);
    Fonts::RegisterApplicationFonts();

    ImageFileTypes::Types();
    TabSeparatedFileType();

    int exitCode = 0;
    {
        App app;
        app.MajorVersion = 3;
        app.MinorVersion = 0;
        app.BugVersion = 0;
        app.Register();
        exitCode = app.Run();
    }
    ModuleGlobals::ReleaseGlobals();
    return exitCode;
}
