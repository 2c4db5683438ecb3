#pragma once
// A started program with its main window for the check faces' widget
// tests: the shell's start over preferences the test writes, the input
// state driven by the test, and helpers to reach the register and type
// into a field with real key events.
#include "framework/Native.h"
#include "ShellTestSupport.h"

#include "checkface/CCPersCheck.h"
#include "checkface/CheckFace.h"
#include "checkface/MovingTextField.h"
#include "mainwindow/WindowLayoutEditor.h"
#include "framework/app/MenuItem.h"
#include "framework/app/InputState.h"
#include "framework/io/TextFile.h"
#include "framework/ui/Listbox.h"
#include "register/MiniMenu.h"
#include "register/CheckRegister.h"
#include "register/Records.h"
#include "support/app/ScriptedInputState.h"

#include <QMainWindow>
#include <QTest>
#include <QWidget>

class FaceTest : public ShellTest
{
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        input = std::make_shared<ScriptedInputState>();
        InputState::Install(input);
        CheckFace::ForgetCommaWarnings();
    }
    void TearDown() override
    {
        ShellTest::TearDown();
        InputState::Install(nullptr);
    }

    // Starts the program and shows its main window, active.
    WindowLayoutEditor* StartMain(const QList<QPair<QString, QString>>& prefs = {})
    {
        WritePreferences(prefs);
        Start();
        WindowLayoutEditor* main = WindowLayoutEditor::Peek();
        EXPECT_NE(main, nullptr);
        if (main) {
            EXPECT_TRUE(QTest::qWaitForWindowActive(Native::FrameWidget(*main)));
        }
        return main;
    }

    static ListboxModel& Register() { return CheckRegister::Current().Rows(); }

    // Appends register rows of date, number, payee, memo and amount cells.
    static void AddRows(const QList<QStringList>& rows)
    {
        for (const QStringList& cells : rows) {
            QStringList row(13);
            for (int i = 0; i < cells.size(); ++i)
                row[i < 4 ? i : 5] = cells[i];
            Register().AddRow(row);
        }
        ModuleGlobals::CurrentCheckRow = Register().ListCount();
    }

    // Gives the field the focus by a click and types the text key by key.
    static void Type(RectControl* field, const QString& text)
    {
        QTest::mouseClick(Native::Widget(*field), Qt::LeftButton, {}, QPoint(5, 5));
        QTest::keyClicks(Native::Widget(*field), text);
    }
    static void Key(RectControl* field, Qt::Key key)
    {
        QTest::keyClick(Native::Widget(*field), key);
        Flush();
    }

    static FolderItem DataFile(const QString& name) { return ModuleGlobals::DataFolder().Child(name); }

    std::shared_ptr<ScriptedInputState> input;
};
