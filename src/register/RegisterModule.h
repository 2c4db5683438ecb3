#pragma once
// The register's module functions: they reach the table of the register
// window's single instance (creating the window, hidden, when needed).
#include "framework/io/FolderItem.h"
#include "register/RegisterRow.h"

class Timer;
class Window;

namespace ModuleGlobals {

// The account's register file (RegisterFile).
void SaveRecords(const FolderItem& file);
void LoadRecords(const FolderItem& file);
// The comma-separated backup (RegisterBackup).
void BackupRecordsCSV(const FolderItem& file);
void LoadRecordsCSV(const FolderItem& file);

// Appends the check a check face commits as the new last row, then brings
// its balance up to date.
void AddCheckToRegister(const RegisterRow::CheckFields& check);
// The same from the check shown on a check face: the text fields TfDate,
// TfCheckNo, TfPayee, TfFor and TfAmount, and in personal mode the RTF of
// the comments area TAComments.
void AddCheckToRegister(const ::Window& face);
RegisterRow::CheckFields CheckFieldsOf(const ::Window& face);

// The running balance's timer: one row per 5 ms tick from BalanceFromRow.
void BalanceTimerAction(Timer& sender);
// A walk from the row while the user edits an amount: only when the row
// is above the last one (the last row's balance follows from painting).
void RequestBalanceWalk(int row);
// A walk from the row, whatever the row.
void StartBalanceWalk(int row);

} // namespace ModuleGlobals
