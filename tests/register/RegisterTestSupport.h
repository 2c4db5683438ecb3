#pragma once
// A register table of eight columns, a temporary folder for register files,
// a fixed clock and captured alerts; and the current account's register as
// the program holds it without any window.
#include "app/Alerts.h"
#include "app/ModuleGlobals.h"
#include "framework/core/Date.h"
#include "framework/io/FolderItem.h"
#include "framework/ui/ListboxModel.h"
#include "register/CheckRegister.h"
#include "register/RegisterModule.h"
#include "register/RegisterRow.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <malloc.h>

class RegisterTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Date::SetClock([] { return QDateTime(QDate(2017, 3, 5), QTime(10, 0)); });
        // The message, and apart what it says of the file on its further lines.
        Alerts::SetPresenter([this](const QString& message) {
            alerts.append(message.section(QLatin1Char('\n'), 0, 0));
            alertDetails.append(message.section(QLatin1Char('\n'), 1));
        });
        ModuleGlobals::Prefs.reset();
        ModuleGlobals::CurrentCheckRow = 0;
        RegisterModule::RecordsHeader.clear();
    }
    void TearDown() override
    {
        Alerts::SetPresenter({});
        Date::SetClock({});
    }

    FolderItem File(const QString& name) const { return FolderItem(folder.path()).Child(name); }

    static QByteArray Bytes(const FolderItem& file)
    {
        QFile f(file.ShellPath());
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }
    static void WriteBytes(const FolderItem& file, const QByteArray& bytes)
    {
        QFile f(file.ShellPath());
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
    }
    // The bytes the heap holds for the process now; 0 from an allocator
    // that tells nothing of its heap.
    static double HeapInUse()
    {
        const struct mallinfo2 info = mallinfo2();
        return double(info.uordblks + info.hblkhd);
    }
    // Appends a row of eight cells given as one TAB-joined text.
    static void Row(ListboxModel& table, const QString& cells, bool cleared = false)
    {
        table.AddRow(cells.split(QLatin1Char('\t')));
        table.SetCellCheck(table.ListCount() - 1, RegisterRow::CellCleared, cleared);
    }

    ListboxModel table{RegisterRow::CellCount};
    QTemporaryDir folder;
    QStringList alerts;
    QStringList alertDetails;
};

// The current account's register ("Checking"), emptied: what the register's
// module functions work on, with no register window made.
class CheckRegisterTest : public RegisterTest
{
protected:
    void SetUp() override
    {
        RegisterTest::SetUp();
        ModuleGlobals::Prefs = std::make_shared<Dictionary>();
        ModuleGlobals::Prefs->Value("CurrentAccount", "Checking");
        ModuleGlobals::LastQueuedRow = 0;
        rows.DeleteAllRows();
    }
    void TearDown() override
    {
        RegisterModule::BalanceTimer.reset();
        ModuleGlobals::Prefs.reset();
        RegisterTest::TearDown();
    }

    // Rows given as TAB-joined cells, as the register holds them; the
    // face then stands on a new check after them.
    void Fill(const QStringList& lines)
    {
        rows.DeleteAllRows();
        for (const QString& line : lines)
            rows.AddRow(line.split(QLatin1Char('\t')));
        ModuleGlobals::CurrentCheckRow = rows.ListCount();
    }
    // Waits until a balance walk has run to its end.
    static bool WaitForWalk()
    {
        return QTest::qWaitFor([] { return !RegisterModule::BalanceWalkRunning(); }, 20000);
    }

    ListboxModel& rows = CheckRegister::Current().Rows();
};
