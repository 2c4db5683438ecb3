#pragma once
// The register's module functions: they work on the current account's
// register (CheckRegister), with an edit still open in a cell of the
// register window committed first.
#include "framework/io/FolderItem.h"
#include "register/RegisterRow.h"

#include <memory>

class Timer;

namespace RegisterModule {

extern std::shared_ptr<Timer> BalanceTimer; // running-balance timer of the register window
extern int BalanceFromRow;                  // next row whose balance the timer computes
extern QString RecordsHeader;               // header line of the last backup read

// The account's register file (RegisterFile). Every load of a register
// (these, the backup's, Load Records) moves the account's next check
// number past the highest number the register then holds.
void SaveRecords(const FolderItem& file);
void LoadRecords(const FolderItem& file);
// The comma-separated backup (RegisterBackup); Load Records reads it back.
void BackupRecordsCSV(const FolderItem& file);

// The two forms Load Records reads: the register file (tab-separated, the
// register window's command) and the comma-separated backup (the main
// window's command).
enum class RecordsForm { RegisterFile, Backup };

// Load Records of both windows: replaces the register by the rows of the
// file. A file in which no line has the form's shape is no register: it is
// refused, with a message that says it is no register file (or backup), and
// the register stays as it was. A file that cannot be read is refused with
// "Error accessing file." and the reason. Lines of a register file that
// cannot be read are left out, and the message names them. Before the table
// changes, the register as it is is written to "<account>.csv.bak" in the
// data folder (replacing an older one), so that the user can always load the
// last register back; when that copy cannot be written the load is refused
// too. A check typed on the face and not yet committed is settled first
// (RegisterServices::RegisterMayBeReplaced); once the register is replaced
// the face is told (RegisterServices::RegisterReplaced). True when the
// register was replaced.
bool LoadRecordsReplacing(const FolderItem& file, RecordsForm form);

// Appends the check a check face commits as the new last row, its balance
// brought up to date at once.
void AddCheckToRegister(const RegisterRow::CheckFields& check);

// The running balance's timer (BalanceTimer, made by the first walk): one
// row per 5 ms tick from BalanceFromRow.
void BalanceTimerAction(Timer& sender);
bool BalanceWalkRunning();
// A walk from the row while the user edits an amount: only when the row
// is above the last one (the last row's balance follows from painting).
void RequestBalanceWalk(int row);
// A walk from the row, whatever the row.
void StartBalanceWalk(int row);
// Runs a walk that is under way to its end at once (before the register
// is read or written).
void FinishBalanceWalk();

// Releases the register's state once the event loop has ended.
void ReleaseGlobals();

} // namespace RegisterModule
