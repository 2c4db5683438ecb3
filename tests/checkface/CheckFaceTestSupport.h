#pragma once
// A test window in the place of a check face, the preferences filled with
// their defaults, an empty data folder, the asynchronous input driven by
// the test and alerts collected instead of shown.
#include "framework/Native.h"
#include "app/Alerts.h"
#include "app/DataFolder.h"
#include "app/ModuleGlobals.h"
#include "app/Preferences.h"
#include "framework/app/InputState.h"
#include "framework/core/Dictionary.h"
#include "framework/ui/Window.h"
#include "../framework/app/TestApplication.h"

#include <QDir>
#include <QMainWindow>
#include <QTest>

// Stands where the standard check's main window will stand.
class TestFace : public Window
{
public:
    TestFace()
    {
        SetWidth(918);
        SetHeight(600);
    }
    QString typeName() const override { return faceName; }
    QString faceName = QStringLiteral("WindowLayoutEditor");
};

class CheckFaceTest : public ApplicationTest
{
protected:
    void SetUp() override
    {
        ApplicationTest::SetUp();
        QDir(ModuleGlobals::DataFolder().ShellPath()).removeRecursively();
        ModuleGlobals::Prefs = std::make_shared<Dictionary>();
        ModuleGlobals::FillPreferenceDefaults(*ModuleGlobals::Prefs);
        input = std::make_shared<ScriptedInputState>();
        InputState::Install(input);
        Alerts::SetPresenter([this](const QString& message) { alerts.append(message); });
    }
    void TearDown() override
    {
        ApplicationTest::TearDown();
        Alerts::SetPresenter({});
        InputState::Install(nullptr);
        ModuleGlobals::Prefs.reset();
        QDir(ModuleGlobals::DataFolder().ShellPath()).removeRecursively();
    }

    TestFace* MakeFace()
    {
        face = Window::Create<TestFace>();
        return face;
    }
    void ShowFace()
    {
        face->SetLeft(40);
        face->SetTop(40);
        face->Show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Native::FrameWidget(*face)));
    }
    // Lets the element timers (20 ms drag steps) run, with room for a busy
    // machine.
    static void Tick(int milliseconds = 60) { QTest::qWait(milliseconds); }
    // Moves the pointer by (dx, dy) and lets a drag step run.
    void MovePointer(int dx, int dy)
    {
        input->mouse += QPoint(dx, dy);
        Tick();
    }

    std::shared_ptr<ScriptedInputState> input;
    TestFace* face = nullptr;
    QStringList alerts;
};
