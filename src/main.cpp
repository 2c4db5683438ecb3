// Quillmark: loads the settings, shows the check window, and saves the
// settings when the program quits.
#include "app/Alerts.h"
#include "app/AppSettings.h"
#include "app/CrashReportSettings.h"
#include "app/DataFolder.h"
#include "app/Messages.h"
#include "app/ModuleGlobals.h"
#include "framework/core/RuntimeException.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(ModuleGlobals::AppName);

    CrashReportSettings::Load();
    AppSettings::LoadAtStart();

    QMainWindow window;
    window.setWindowTitle(Messages::StandardCheck());
    window.resize(900, 420);
    window.show();

    QObject::connect(&app, &QCoreApplication::aboutToQuit, [] {
        try {
            AppSettings::SaveAtQuit();
        } catch (const RuntimeException& error) {
            Alerts::Show(error.Message);
        }
    });
    const int exitCode = app.exec();
    ModuleGlobals::ReleaseGlobals();
    return exitCode;
}
