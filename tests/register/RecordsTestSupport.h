#pragma once
// The register window offscreen: an application, preferences, a fixed
// clock, a scripted keyboard, counted alert sounds, captured alerts and
// dialogs that answer as the test says.
#include "framework/Native.h"
#include "app/Alerts.h"
#include "app/ModuleGlobals.h"
#include "framework/app/Beep.h"
#include "framework/app/Dialogs.h"
#include "framework/app/InputState.h"
#include "framework/app/TestApplication.h"
#include "framework/core/Date.h"
#include "framework/core/Timer.h"
#include "framework/ui/Listbox.h"
#include "register/CheckRegister.h"
#include "register/MiniMenu.h"
#include "register/Records.h"
#include "register/RegisterModule.h"
#include "register/RegisterRow.h"
#include "register/RegisterServices.h"
#include "support/app/ScriptedDialogs.h"
#include "support/app/ScriptedInputState.h"

#include <QAbstractScrollArea>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMainWindow>
#include <QTest>

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

class RecordsTest : public ApplicationTest
{
protected:
    // A register of five rows, whose balances the walk fills in.
    static inline const QStringList FiveRows{
        "03/01/17\t\t\tBeginning balance\t\t0.00\t+1000.00\t",
        "03/02/17\t101\tACME\tRent\t\t-250.00\t\t",
        "03/03/17\t102\tAcme Corp\tFood\t\t+100.00\t\t",
        "03/04/17\t103\tBank\tFees\t\t-5.00\t\t",
        "03/05/17\t104\tZed\tMisc\t\t-1.00\t\t",
    };

    void SetUp() override
    {
        ApplicationTest::SetUp();
        Date::SetClock([] { return QDateTime(QDate(2017, 3, 5), QTime(10, 0)); });
        // The message, and apart what it says of the file on its further lines.
        Alerts::SetPresenter([this](const QString& message) {
            alerts.append(message.section(QLatin1Char('\n'), 0, 0));
            alertDetails.append(message.section(QLatin1Char('\n'), 1));
        });
        SetBeepHandler([this] { ++beeps; });
        keys = std::make_shared<ScriptedInputState>();
        InputState::Install(keys);
        ModuleGlobals::Prefs = std::make_shared<Dictionary>();
        ModuleGlobals::Prefs->Value("SuggestContent", "True");
        ModuleGlobals::Prefs->Value("CurrentAccount", "Checking");
        ModuleGlobals::PrintQueue.clear();
        ModuleGlobals::PageSetup.reset();
        ModuleGlobals::PageSetupString.clear();
        ModuleGlobals::SuggestionList.clear();
        RegisterServices::QuitForGood = [] { return false; };
        RegisterServices::PrintQueueChanged = [this] { ++queueChanges; };
        dialogs = std::make_shared<ScriptedDialogs>();
        DialogService::Install(dialogs);
        CheckRegister::Current().Rows().DeleteAllRows();
        records = Records::Instance();
        ASSERT_NE(records, nullptr);
        table = records->Record;
    }
    void TearDown() override
    {
        RegisterServices::QuitForGood = [] { return true; };
        ApplicationTest::TearDown();
        RegisterServices::QuitForGood = [] { return Application::ShuttingDown(); };
        RegisterServices::PrintQueueChanged = [] {};
        DialogService::Install(nullptr);
        InputState::Install(nullptr);
        SetBeepHandler({});
        Alerts::SetPresenter({});
        Date::SetClock({});
        ModuleGlobals::Prefs.reset();
        ModuleGlobals::PrintQueue.clear();
        ModuleGlobals::PageSetup.reset();
    }

    // Rows given as TAB-joined cells; the row after the last is a new check.
    void Fill(const QStringList& rows)
    {
        table->DeleteAllRows();
        for (const QString& row : rows)
            table->AddRow(row.split('\t'));
        RegisterRow::SetRegisterColumns(table->Model(), 40);
    }
    void ShowWindow()
    {
        records->Show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Native::FrameWidget(*records)));
        Flush();
    }
    QWidget* Viewport() const { return static_cast<QAbstractScrollArea*>(Native::Widget(*table))->viewport(); }
    QLineEdit* Editor() const { return Viewport()->findChild<QLineEdit*>(); }
    QPoint CellPoint(int row, int column, int dx = -1) const
    {
        const int width = table->Column(column).WidthActual;
        const int x = table->ColumnLeft(column) + (dx < 0 ? width / 2 : dx);
        return QPoint(x, (row - table->ScrollPosition()) * table->RowHeight() + table->RowHeight() / 2);
    }
    // Edits a cell as the user does: the editor, the text, Return.
    void Type(int row, int column, const QString& text)
    {
        table->EditCell(row, column);
        ASSERT_NE(Editor(), nullptr);
        Editor()->selectAll();
        QTest::keyClicks(Editor(), text);
        QTest::keyClick(Editor(), Qt::Key_Return);
    }
    static void Wait(int milliseconds)
    {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < milliseconds)
            QTest::qWait(5);
    }

    // Waits until the balance walk has run to its end; a loaded machine or a
    // sanitizer build stretches its 5 ms ticks, so no fixed pause is enough.
    static bool WaitForWalk()
    {
        return QTest::qWaitFor([] { return !RegisterModule::BalanceWalkRunning(); }, 20000);
    }

    Records* records = nullptr;
    Listbox* table = nullptr;
    std::shared_ptr<ScriptedInputState> keys;
    std::shared_ptr<ScriptedDialogs> dialogs;
    QStringList alerts;
    QStringList alertDetails;
    int beeps = 0;
    int queueChanges = 0;
};
