#include "register/RegisterModule.h"

#include "app/Alerts.h"
#include "app/DataFolder.h"
#include "app/ModuleGlobals.h"
#include "framework/io/TextFile.h"
#include "framework/core/Timer.h"
#include "register/CheckRegister.h"
#include "register/RegisterBackup.h"
#include "register/RegisterFile.h"
#include "register/RunningBalance.h"

namespace ModuleGlobals {

namespace {

ListboxModel& Table()
{
    return CheckRegister::Current().Settled();
}

Timer& TheBalanceTimer()
{
    if (!BalanceTimer) {
        BalanceTimer = std::make_shared<Timer>();
        BalanceTimer->SetPeriod(5);
        BalanceTimer->AddActionHandler(BalanceTimerAction);
    }
    return *BalanceTimer;
}

} // namespace

void SaveRecords(const FolderItem& file)
{
    RegisterFile::Save(Table(), file);
}

void LoadRecords(const FolderItem& file)
{
    RegisterFile::Load(Table(), file);
}

void BackupRecordsCSV(const FolderItem& file)
{
    RegisterBackup::Write(Table(), file);
}

void LoadRecordsCSV(const FolderItem& file)
{
    RegisterBackup::Read(Table(), file);
}

bool LoadRecordsReplacing(const FolderItem& file, RecordsForm form)
{
    ListboxModel& table = Table();
    const auto refuse = [] {
        Alerts::Show(Alerts::ErrorAccessingFile);
        return false;
    };
    QString text;
    try {
        text = form == RecordsForm::RegisterFile ? RegisterFile::FileText(file) : RegisterBackup::FileText(file);
    } catch (const IOException&) {
        return refuse();
    }
    const bool isRegister =
        form == RecordsForm::RegisterFile ? RegisterFile::HasRegisterLine(text) : RegisterBackup::HasRecordLine(text);
    if (!isRegister || !EnsureDataFolder())
        return refuse();
    // The way back, written before anything changes.
    const FolderItem kept = DataFolder().Child(CurrentAccount() + QStringLiteral(".csv.bak"));
    if (!Alerts::SaveOrShowError([&] { RegisterFile::Save(table, kept); }))
        return false;
    ReplaceRecordsOnLoad = true;
    if (form == RecordsForm::RegisterFile)
        RegisterFile::LoadText(table, text);
    else
        RegisterBackup::ReadText(table, text);
    return true;
}

void AddCheckToRegister(const RegisterRow::CheckFields& check)
{
    ListboxModel& table = Table();
    RegisterRow::AppendCheck(table, check);
    StartBalanceWalk(table.ListCount() - 1);
}

void BalanceTimerAction(Timer& sender)
{
    const int row = BalanceFromRow;
    if (!RunningBalance::ComputeRow(CheckRegister::Current().Rows(), row))
        sender.SetMode(Timer::ModeOff);
    BalanceFromRow = row + 1;
}

void RequestBalanceWalk(int row)
{
    BalanceFromRow = row;
    if (row < CheckRegister::Current().RowCount() - 1)
        TheBalanceTimer().SetMode(Timer::ModeMultiple);
}

void StartBalanceWalk(int row)
{
    BalanceFromRow = row;
    TheBalanceTimer().SetMode(Timer::ModeMultiple);
}

bool BalanceWalkRunning()
{
    return BalanceTimer && BalanceTimer->Mode() != Timer::ModeOff;
}

void FinishBalanceWalk()
{
    if (!BalanceWalkRunning())
        return;
    RunningBalance::ComputeFrom(CheckRegister::Current().Rows(), BalanceFromRow);
    BalanceTimer->SetMode(Timer::ModeOff);
}

} // namespace ModuleGlobals
