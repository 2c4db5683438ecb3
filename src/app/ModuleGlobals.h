#pragma once
// The state two or more program folders share: settings, accounts, the
// current check, the register's rows and printing. Every subsystem reads and
// writes these directly, on the one event loop. Object globals start out
// empty and are made by the subsystem that owns them when it first needs
// them.
#include "framework/core/Dictionary.h"
#include "text/DistinctTexts.h"
#include "text/QueueRecord.h"

#include <QString>
#include <QStringList>

#include <memory>

class Graphics;
class PrinterSetup;

namespace ModuleGlobals {

// Settings, accounts and the current check.
extern std::shared_ptr<Dictionary> Prefs;   // every preference and the check layout
extern bool PersonalCheck;                  // the wallet check replaces the standard check
extern QStringList AccountNames;            // accounts other than "Default"
extern int CurrentCheckRow;                 // register row on the check face; row count for a new check
extern int LastQueuedRow;                   // row of the last Print Later; 0 again when a register is loaded
extern DistinctTexts SuggestionList;        // entries offered while a payee or memo is typed

// Printing and the print queue.
extern QList<QueueRecord> PrintQueue;       // the waiting checks, the first to print first
extern std::shared_ptr<PrinterSetup> PageSetup;
extern QString PageSetupString;
extern double PrintScale;                   // printer dots per point
extern double LayoutScale;                  // printer dots per layout pixel (PrintScale * 2/3)
extern std::shared_ptr<Graphics> PrinterGraphics;
extern bool TestPrintFlag;                  // the preferences window is printing its test page

// A TAB: separates layout-key parts, register cells, account names and the
// key from the value in key-value files.
QString Tab();

// The preference "CurrentAccount" (empty when absent); it names the
// account's files in the data folder. Needs Prefs.
QString CurrentAccount();
void SetCurrentAccount(const QString& account);

// Releases every global once the event loop has ended.
void ReleaseGlobals();

} // namespace ModuleGlobals
