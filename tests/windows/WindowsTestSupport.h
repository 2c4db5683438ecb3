#pragma once
// The settings windows offscreen: what the check-face tests have (an
// application, the preferences filled with their start-up defaults, an
// empty data folder, the keyboard driven by the test, alerts collected),
// and dialogs that answer as the test says and counted alert sounds.
#include "framework/Native.h"
#include "checkface/CheckFaceTestSupport.h"
#include "framework/app/Beep.h"
#include "framework/app/Dialogs.h"
#include "framework/ui/Control.h"
#include "support/app/ScriptedDialogs.h"

#include <QApplication>
#include <QMainWindow>
#include <QTest>

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

class WindowsTest : public CheckFaceTest
{
protected:
    void SetUp() override
    {
        CheckFaceTest::SetUp();
        dialogs = std::make_shared<ScriptedDialogs>();
        DialogService::Install(dialogs);
        SetBeepHandler([this] { ++beeps; });
    }
    void TearDown() override
    {
        CheckFaceTest::TearDown();
        SetBeepHandler({});
        DialogService::Install(nullptr);
    }

    static QString Pref(const QString& key) { return ModuleGlobals::Prefs->Lookup(key, QStringLiteral("<none>")); }
    static void SetPref(const QString& key, const QString& value) { ModuleGlobals::Prefs->Value(key, value); }

    // Shows the window and waits until it is the active one, so that keys
    // and clicks reach it as a user's would.
    static void ShowActive(Window& window)
    {
        window.Show();
        QMainWindow* frame = Native::FrameWidget(window);
        frame->activateWindow();
        QTRY_VERIFY_WITH_TIMEOUT(QApplication::activeWindow() == frame, 10000);
    }
    static void Click(RectControl* control)
    {
        QTest::mouseClick(Native::Widget(*control), Qt::LeftButton, {}, QPoint(5, control->Height() / 2));
    }
    // Types into a text field as the user would: click into it, select what
    // it holds, type.
    static void Type(RectControl* field, const QString& text)
    {
        QTest::mouseClick(Native::Widget(*field), Qt::LeftButton);
        QTest::keyClick(Native::Widget(*field), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(Native::Widget(*field), text);
    }
    // A key pressed while the window itself holds the focus.
    void PressKey(Window& window, Qt::Key key, bool command)
    {
        input->command = command;
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : Native::ContentWidget(window);
        QTest::keyClick(target, key, command ? Qt::ControlModifier : Qt::NoModifier);
        input->command = false;
    }

    std::shared_ptr<ScriptedDialogs> dialogs;
    int beeps = 0;
};
