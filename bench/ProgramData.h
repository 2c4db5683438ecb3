#pragma once
// The data folder of the benchmarks that start the whole program: the
// preferences (the crash-report question answered, a layout of some
// hundred entries) and a register of `rows` rows of varied checks and
// deposits; and the start and end of a program over it.
#include "shell/App.h"
#include "app/DataFolder.h"
#include "app/KeyValueFile.h"
#include "app/ModuleGlobals.h"
#include "app/Preferences.h"
#include "framework/io/TextFile.h"
#include "framework/ui/Window.h"
#include "mainwindow/WindowLayoutEditor.h"

#include <QCoreApplication>

namespace ProgramData {

// The register's line of row r (r > 0): a check of varied date, number,
// payee, memo and amount.
inline QString RegisterLine(int r)
{
    return QStringLiteral("03/%1/17\t%2\tPayee %3\tMemo %4\t%5\t-%6.25\t\t")
        .arg(r % 28 + 1, 2, 10, QLatin1Char('0'))
        .arg(1000 + r)
        .arg(r % 300)
        .arg(r)
        .arg(r % 3 == 0 ? 1 : 0)
        .arg(r % 900 + 100);
}

inline void Write(int rows)
{
    ModuleGlobals::EnsureDataFolder();
    Dictionary prefs;
    ModuleGlobals::FillPreferenceDefaults(prefs);
    prefs.Value(QStringLiteral("ReportCrashes"), QStringLiteral("False"));
    for (int i = 0; i < 300; ++i)
        prefs.Value(QStringLiteral("WindowLayoutEditor\tElement%1\tleft").arg(i), QString::number(i));
    KeyValueFile::Write(ModuleGlobals::PreferencesFile(), prefs);

    QString text = QStringLiteral("01/01/17\t\t\tBeginning Balance\t0\t\t+1000.00\t\n");
    for (int r = 1; r < rows; ++r)
        text += RegisterLine(r) + QLatin1Char('\n');
    TextFile::WriteAll(ModuleGlobals::DataFolder().Child(QStringLiteral("Default.csv")), text, TextEncoding::MacRoman);
}

inline void Flush()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

// The program started over the data folder, until its main window is shown.
inline WindowLayoutEditor* Start(App& app)
{
    app.Register();
    app.Event_Open();
    Flush();
    return WindowLayoutEditor::Peek();
}

// Closes every window of the program and forgets its state.
inline void EndProgram(App& app)
{
    app.AutoQuit = false;
    while (app.WindowCount() > 0)
        app.Window(0)->CloseNow();
    Flush();
    ModuleGlobals::ReleaseGlobals();
}

} // namespace ProgramData
