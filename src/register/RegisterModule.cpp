#include "register/RegisterModule.h"

#include "app/ModuleGlobals.h"
#include "framework/core/Timer.h"
#include "framework/ui/Listbox.h"
#include "register/Records.h"
#include "register/RegisterBackup.h"
#include "register/RegisterFile.h"
#include "register/RunningBalance.h"

namespace ModuleGlobals {

namespace {

Listbox* Table()
{
    Records* records = Records::Instance();
    return records ? records->Record : nullptr;
}

} // namespace

void SaveRecords(const FolderItem& file)
{
    if (Listbox* table = Table())
        RegisterFile::Save(table->Model(), file);
}

void LoadRecords(const FolderItem& file)
{
    if (Listbox* table = Table())
        RegisterFile::Load(table->Model(), file);
}

void BackupRecordsCSV(const FolderItem& file)
{
    if (Listbox* table = Table())
        RegisterBackup::Write(table->Model(), file);
}

void LoadRecordsCSV(const FolderItem& file)
{
    if (Listbox* table = Table())
        RegisterBackup::Read(table->Model(), file);
}

void AddCheckToRegister(const RegisterRow::CheckFields& check)
{
    Listbox* table = Table();
    if (!table)
        return;
    RegisterRow::AppendCheck(table->Model(), check);
    StartBalanceWalk(table->ListCount() - 1);
}

void BalanceTimerAction(Timer& sender)
{
    Listbox* table = Records::Exists() ? Records::Instance()->Record : nullptr;
    const int row = BalanceFromRow;
    if (!table || !RunningBalance::ComputeRow(table->Model(), row))
        sender.SetMode(Timer::ModeOff);
    BalanceFromRow = row + 1;
}

void RequestBalanceWalk(int row)
{
    BalanceFromRow = row;
    Listbox* table = Records::Exists() ? Records::Instance()->Record : nullptr;
    if (BalanceTimer && table && row < table->ListCount() - 1)
        BalanceTimer->SetMode(Timer::ModeMultiple);
}

void StartBalanceWalk(int row)
{
    BalanceFromRow = row;
    if (BalanceTimer)
        BalanceTimer->SetMode(Timer::ModeMultiple);
}

} // namespace ModuleGlobals
