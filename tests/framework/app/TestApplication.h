#pragma once
// An application object for widget tests: records what reaches its events
// and lets the test answer CancelClose and UnhandledException.
#include "framework/app/Application.h"
#include "framework/app/ClipboardService.h"
#include "framework/ui/Window.h"
#include "support/app/MemoryClipboard.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QStringList>
#include <gtest/gtest.h>

class TestApplication : public Application
{
public:
    bool Event_CancelClose() override
    {
        log << QStringLiteral("App.CancelClose");
        return cancelQuit;
    }
    void Event_Close() override { log << QStringLiteral("App.Close"); }
    bool Event_UnhandledException(const RuntimeException& error) override
    {
        log << QStringLiteral("Unhandled:") + error.Message;
        return true;
    }

    QStringList log;
    bool cancelQuit = false;
};

// Each test gets a fresh application and a clipboard of its own (never the
// desktop's); windows left open are closed and deleted afterwards.
class ApplicationTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        app = std::make_unique<TestApplication>();
        ClipboardService::Install(std::make_shared<MemoryClipboard>());
    }
    void TearDown() override
    {
        ClipboardService::Install(nullptr);
        app->AutoQuit = false;
        while (app->WindowCount() > 0)
            app->Window(0)->CloseNow();
        Flush();
        app.reset();
    }
    // Runs what the event loop has pending (deferred deletes, zero timers).
    static void Flush()
    {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents(QEventLoop::AllEvents);
    }

    std::unique_ptr<TestApplication> app;
};
