#include "register/RegisterModule.h"

#include "app/Alerts.h"
#include "app/DataFolder.h"
#include "app/ModuleGlobals.h"
#include "framework/io/TextFile.h"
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
    if (!records)
        return nullptr;
    records->CommitEdit();
    return records->Record;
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

bool LoadRecordsReplacing(const FolderItem& file, RecordsForm form)
{
    Listbox* table = Table();
    if (!table)
        return false;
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
    if (!Alerts::SaveOrShowError([&] { RegisterFile::Save(table->Model(), kept); }))
        return false;
    ReplaceRecordsOnLoad = true;
    if (form == RecordsForm::RegisterFile)
        RegisterFile::LoadText(table->Model(), text);
    else
        RegisterBackup::ReadText(table->Model(), text);
    return true;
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

void FinishBalanceWalk()
{
    if (!BalanceTimer || BalanceTimer->Mode() == Timer::ModeOff || !Records::Exists())
        return;
    RunningBalance::ComputeFrom(Records::Instance()->Record->Model(), BalanceFromRow);
    BalanceTimer->SetMode(Timer::ModeOff);
}

} // namespace ModuleGlobals
