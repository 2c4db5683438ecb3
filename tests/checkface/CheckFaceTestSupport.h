#pragma once
// A test window in the place of a check face, the preferences filled with
// their defaults, an empty data folder, the asynchronous input driven by
// the test and alerts collected instead of shown.
#include "framework/Native.h"
#include "app/Alerts.h"
#include "app/DataFolder.h"
#include "app/ModuleGlobals.h"
#include "app/Preferences.h"
#include "checkface/ElementDrag.h"
#include "framework/app/InputState.h"
#include "framework/core/Dictionary.h"
#include "framework/core/Timer.h"
#include "framework/ui/Window.h"
#include "../framework/app/TestApplication.h"
#include "support/app/ScriptedInputState.h"

#include <QApplication>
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
        // The message, and apart what it says of the file on its further lines.
        Alerts::SetPresenter([this](const QString& message) {
            alerts.append(message.section(QLatin1Char('\n'), 0, 0));
            alertDetails.append(message.section(QLatin1Char('\n'), 1));
        });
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
    // Waits until the timer has run once more, however slow the build; a
    // timer that is off (or goes off meanwhile) is not waited for.
    static void WaitForTick(Timer& timer)
    {
        if (timer.Mode() == Timer::ModeOff)
            return;
        int ticks = 0;
        const int id = timer.AddActionHandler([&ticks](Timer&) { ++ticks; });
        EXPECT_TRUE(QTest::qWaitFor([&] { return ticks > 0 || timer.Mode() == Timer::ModeOff; }, 10000));
        timer.RemoveActionHandler(id);
    }
    // A real click at a screen point, pressed and released at once, with no
    // pass of the event loop between (as short as a tap on a touchpad).
    void TapAt(QPoint screen)
    {
        QWidget* target = QApplication::widgetAt(screen);
        if (!target)
            target = Native::FrameWidget(*face);
        const QPoint at = target->mapFromGlobal(screen);
        QTest::mousePress(target, Qt::LeftButton, {}, at);
        QTest::mouseRelease(target, Qt::LeftButton, {}, at);
    }
    // Moves the pointer by (dx, dy) and waits for the next drag step.
    void MovePointer(ElementDrag& drag, int dx, int dy)
    {
        input->mouse += QPoint(dx, dy);
        WaitForTick(*drag.TimerFollowMouse);
    }

    std::shared_ptr<ScriptedInputState> input;
    TestFace* face = nullptr;
    QStringList alerts;
    QStringList alertDetails;
};
