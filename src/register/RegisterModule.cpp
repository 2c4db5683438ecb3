/*
 * Connects the register's table with its files, its check numbers and its running balance.
 * Loading, saving and adding a check work on the settled table from Table(), while the balance
 * walk works on the rows directly. The walk computes one row per timer tick, with its position in
 * BalanceFromRow, and FinishBalanceWalk can do the rest in one go.
 */
#include "register/RegisterModule.h"

#include "app/AccountFiles.h"
#include "app/Alerts.h"
#include "app/CheckNumbers.h"
#include "app/DataFolder.h"
#include "app/Messages.h"
#include "app/ModuleGlobals.h"
#include "framework/io/TextFile.h"
#include "framework/core/Timer.h"
#include "register/CheckRegister.h"
#include "register/RegisterBackup.h"
#include "register/RegisterFile.h"
#include "register/RegisterServices.h"
#include "register/RunningBalance.h"

namespace RegisterModule {

std::shared_ptr<Timer> BalanceTimer;
int BalanceFromRow = 0;
QString RecordsHeader;

namespace {

ListboxModel& Table()
{
    return CheckRegister::Current().Settled();
}

// Made at first use, so the handler is added once per timer. The caller sets the mode that starts
// it.
Timer& TheBalanceTimer()
{
    if (!BalanceTimer) {
        BalanceTimer = std::make_shared<Timer>();
        BalanceTimer->SetPeriod(5);
        BalanceTimer->AddActionHandler(BalanceTimerAction);
    }
    return *BalanceTimer;
}

// The checkbook goes on after the last check the register now holds, also
// when the preferences that keep the next number could not be read.
void NumberAfterTheRegister(const ListboxModel& table)
{
    if (const qint64 highest = RegisterRow::HighestCheckNumber(table); highest > 0)
        ModuleGlobals::CheckNumberUsed(highest);
}

} // namespace

void SaveRecords(const FolderItem& file)
{
    RegisterFile::Save(Table(), file);
}

void LoadRecords(const FolderItem& file)
{
    ListboxModel& table = Table();
    RegisterFile::Load(table, file);
    NumberAfterTheRegister(table);
}

void BackupRecordsCSV(const FolderItem& file)
{
    RegisterBackup::Write(Table(), file);
}

// Reads and checks the file, asks the user, saves the present rows to the .bak and only then
// changes the table. Every return of false therefore leaves the rows as they were.
bool LoadRecordsReplacing(const FolderItem& file, RecordsForm form)
{
    ListboxModel& table = Table();
    const bool registerFile = form == RecordsForm::RegisterFile;
    TextFile::Readable reading;
    try {
        if (registerFile)
            reading = RegisterFile::ReadFile(file);
        else
            reading.text = RegisterBackup::FileText(file);
    } catch (const IOException& error) {
        Alerts::ShowFileError(Alerts::ErrorAccessingFile, error);
        return false;
    }
    // A file of another kind would take the register's place: it is refused,
    // and the user told what it lacks.
    if (registerFile ? !RegisterFile::HasRegisterLine(reading.text) : !RegisterBackup::HasRecordLine(reading.text)) {
        Alerts::Show((registerFile ? Messages::NotARegisterFile() : Messages::NotARegisterBackup()).arg(file.Name()));
        return false;
    }
    if (!RegisterServices::RegisterMayBeReplaced())
        return false;
    // The way back, written before anything changes.
    const FolderItem kept = AccountFiles::File(QStringLiteral(".csv.bak"));
    if (kept.IsNull() || !ModuleGlobals::EnsureDataFolder()) {
        Alerts::Show(Alerts::ErrorAccessingFile);
        return false;
    }
    if (!Alerts::SaveOrShowError([&] { RegisterFile::Save(table, kept); }))
        return false;
    if (registerFile)
        RegisterFile::LoadText(table, reading.text);
    else
        RegisterBackup::ReadText(table, reading.text, true);
    NumberAfterTheRegister(table);
    RegisterServices::RegisterReplaced();
    // Only the register form fills leftOut. The empty FolderItem tells the message that the chosen
    // file stays in its place.
    if (!reading.leftOut.isEmpty())
        Alerts::Show(RegisterFile::UnreadLinesMessage(file, reading.leftOut, FolderItem()));
    return true;
}

void AddCheckToRegister(const RegisterRow::CheckFields& check)
{
    // A walk under way has run to its end: the last row's balance is right.
    ListboxModel& table = Table();
    RegisterRow::AppendCheck(table, check);
    RunningBalance::ComputeRow(table, table.ListCount() - 1);
}

// Computes one row and moves on, so a long register is spread over many ticks. The timer stops
// when ComputeRow returns false.
void BalanceTimerAction(Timer& sender)
{
    const int row = BalanceFromRow;
    if (!RunningBalance::ComputeRow(CheckRegister::Current().Rows(), row))
        sender.SetMode(Timer::ModeOff);
    BalanceFromRow = row + 1;
}

// The last row has none after it to bring up to date, so no walk starts there: of ten rows, row 8
// starts one and row 9 does not.
void RequestBalanceWalk(int row)
{
    BalanceFromRow = row;
    if (row < CheckRegister::Current().RowCount() - 1)
        TheBalanceTimer().SetMode(Timer::ModeMultiple);
}

// Starts whatever the row count; a row that ComputeRow answers with false ends the walk at its
// first tick.
void StartBalanceWalk(int row)
{
    BalanceFromRow = row;
    TheBalanceTimer().SetMode(Timer::ModeMultiple);
}

bool BalanceWalkRunning()
{
    // Tests the pointer first, so that asking never creates the timer.
    return BalanceTimer && BalanceTimer->Mode() != Timer::ModeOff;
}

void FinishBalanceWalk()
{
    if (!BalanceWalkRunning())
        return;
    // BalanceFromRow is the next row not yet computed, so the ticks already done are not repeated.
    RunningBalance::ComputeFrom(CheckRegister::Current().Rows(), BalanceFromRow);
    BalanceTimer->SetMode(Timer::ModeOff);
}

// A later walk makes a new timer, and a later backup starts with an empty header line.
// BalanceFromRow can stay, as both ways of starting a walk set it.
void ReleaseGlobals()
{
    BalanceTimer.reset();
    RecordsHeader.clear();
}

} // namespace RegisterModule
