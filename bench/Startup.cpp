// The program's start as the user waits for it: the application object,
// the preferences file, a 5,000-row register and the main window, from
// App::Event_Open until the event loop is idle; then the windows close.
#include "app/App.h"
#include "app/DataFolder.h"
#include "app/KeyValueFile.h"
#include "app/ModuleGlobals.h"
#include "app/Preferences.h"
#include "framework/app/Dialogs.h"
#include "framework/io/TextFile.h"
#include "framework/ui/Window.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int Rows = 5000;

void WriteData()
{
    ModuleGlobals::EnsureDataFolder();
    Dictionary prefs;
    ModuleGlobals::FillPreferenceDefaults(prefs);
    prefs.Value(QStringLiteral("ReportCrashes"), QStringLiteral("False"));
    for (int i = 0; i < 300; ++i)
        prefs.Value(QStringLiteral("WindowLayoutEditor\tElement%1\tleft").arg(i), QString::number(i));
    KeyValueFile::Write(ModuleGlobals::PreferencesFile(), prefs);

    QString text = QStringLiteral("01/01/17\t\t\tBeginning Balance\t0\t\t+1000.00\t\n");
    for (int r = 1; r < Rows; ++r)
        text += QStringLiteral("03/%1/17\t%2\tPayee %3\tMemo %4\t%5\t-%6.25\t\t\n")
                    .arg(r % 28 + 1, 2, 10, QLatin1Char('0'))
                    .arg(1000 + r)
                    .arg(r % 300)
                    .arg(r)
                    .arg(r % 3 == 0 ? 1 : 0)
                    .arg(r % 900 + 100);
    TextFile::WriteAll(ModuleGlobals::DataFolder().Child(QStringLiteral("Default.csv")), text, TextEncoding::MacRoman);
}

void Flush()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

void StartProgram(benchmark::State& state)
{
    WriteData();
    DialogService::Install(std::make_shared<ScriptedDialogs>());
    for (auto _ : state) {
        App app;
        app.Register();
        app.Event_Open();
        Flush();
        state.PauseTiming();
        app.AutoQuit = false;
        while (app.WindowCount() > 0)
            app.Window(0)->CloseNow();
        Flush();
        ModuleGlobals::ReleaseGlobals();
        state.ResumeTiming();
    }
    DialogService::Install(nullptr);
}

} // namespace

BENCHMARK(StartProgram)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir dataHome;
    qputenv("XDG_DATA_HOME", dataHome.path().toUtf8());
    QApplication qt(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
