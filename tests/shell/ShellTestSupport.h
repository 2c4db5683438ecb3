#pragma once
// A started program for the shell's widget tests: the application object
// with its menu bar and handlers, scripted dialogs, a test print backend,
// and an empty data folder; Start() runs App::Event_Open over the
// preferences the test wrote.
#include "../app/AppTestSupport.h"

#include "shell/App.h"
#include "app/KeyValueFile.h"
#include "app/Preferences.h"
#include "framework/app/Dialogs.h"
#include "framework/app/MenuItem.h"
#include "support/app/ScriptedDialogs.h"
#include "support/print/PdfPrintBackend.h"
#include "framework/print/PrintBackend.h"
#include "framework/ui/Window.h"
#include "print/PrintCheck.h"
#include "print/CheckFiles.h"
#include "register/CheckRegister.h"
#include "mainwindow/MainWindowModule.h"
#include "register/RegisterModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QEventLoop>
#include <QTest>

class ShellTest : public DataFolderTest
{
protected:
    void SetUp() override
    {
        DataFolderTest::SetUp();
        dialogs = std::make_shared<ScriptedDialogs>();
        DialogService::Install(dialogs);
        const QString pdf = QDir::tempPath() + QStringLiteral("/quillmark-shell-%1.pdf").arg(QCoreApplication::applicationPid());
        auto backend = std::make_unique<PdfPrintBackend>(pdf, 300);
        printBackend = backend.get();
        previousBackend = PrintBackend::Install(std::move(backend));
        // The register of an earlier test's program is gone with it.
        CheckRegister::Current().Rows().DeleteAllRows();
        app = std::make_unique<App>();
        app->MajorVersion = 3;
        app->MinorVersion = 1;
        app->BugVersion = 2;
        app->Register();
    }

    void TearDown() override
    {
        app->AutoQuit = false;
        while (app->WindowCount() > 0)
            app->Window(0)->CloseNow();
        Flush();
        app.reset();
        Flush();
        ModuleGlobals::ReleaseGlobals();
        MainWindowModule::ReleaseGlobals();
        RegisterModule::ReleaseGlobals();
        ModuleGlobals::PersonalCheck = false;
        PrintModule::PrintBorders = false;
        ModuleGlobals::CurrentCheckRow = 0;
        for (const QString& file : printBackend->Files())
            QFile::remove(file);
        PrintBackend::Install(std::move(previousBackend));
        DialogService::Install(nullptr);
        DataFolderTest::TearDown();
    }

    // Preferences the next start reads. Unless a test says otherwise the
    // user has answered the crash-report question with "Don't Report".
    void WritePreferences(const QList<QPair<QString, QString>>& entries = {})
    {
        ASSERT_TRUE(ModuleGlobals::EnsureDataFolder());
        // A group an earlier start of this test still writes lands first.
        CheckFiles::Writer().Wait();
        Dictionary prefs;
        prefs.Value(QStringLiteral("ReportCrashes"), QStringLiteral("False"));
        for (const auto& [key, value] : entries)
            prefs.Value(key, value);
        KeyValueFile::Write(ModuleGlobals::PreferencesFile(), prefs);
    }

    void Start()
    {
        if (!ModuleGlobals::PreferencesFile().Exists())
            WritePreferences();
        app->Event_Open();
        Flush();
    }

    // Waits until the application has quit (its close handler has run).
    bool WaitForQuit(int milliseconds = 5000)
    {
        return QTest::qWaitFor([this] { return Application::ShuttingDown() && app->WindowCount() == 0; },
                               milliseconds);
    }

    MenuItem* Item(const QString& name) { return app->MenuBar()->Find(name); }

    // Runs what the event loop has pending (deferred deletes, zero timers).
    static void Flush()
    {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents(QEventLoop::AllEvents);
    }

    std::unique_ptr<App> app;
    std::shared_ptr<ScriptedDialogs> dialogs;
    PdfPrintBackend* printBackend = nullptr;
    std::unique_ptr<PrintBackend> previousBackend;
};
