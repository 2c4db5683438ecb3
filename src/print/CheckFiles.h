#pragma once
// The files that together say what became of each check: the preferences
// "Vire.csv" (the next check number, the current account, the bank
// numbers), the current account's register "<account>.csv" and its print
// queue "<account>.pq". A committed check is a register row, often a queue
// record, and a next number moved past it; a printed check leaves the
// queue. These files are therefore always written as one group (FileGroup):
// after a kill at any moment, or a write that fails, the next start finds
// each check in all of them or in none.
//
// Only what changed since the last write (or since the files were read) is
// written; the writing itself runs on the background writer, from copies
// taken on the event loop, so that a large register never holds up typing.
#include "framework/io/BackgroundWriter.h"

#include <QString>

#include <functional>

namespace CheckFiles {

enum Part { Preferences = 1, Register = 2, Queue = 4, All = Preferences | Register | Queue };

// The journal of an interrupted group, in the data folder.
inline const QString JournalName = QStringLiteral("Checks.journal");

// The parts whose content differs from what was last written or read.
int Changed();
// The parts' content as it is now is what their files hold (after they
// were read, at the start or on an account switch).
void TakeAsWritten(int parts = All);
// Something failed: every part counts as changed until written again.
void Forget();

// Writes, as one group, the parts named and every changed part, on the
// background writer. With wait, returns once the group is on the disk, and
// raises IOException when it could not be written (the caller says so, and
// calls Forget when it goes on).
void Write(int parts, bool wait);

// Runs a save of the quit (the register window's, the application's):
// IOException is said as "Error accessing file.", unless the quit's save
// before it said the same failure already. True when the save succeeded.
bool SaveAtQuitOrSay(const std::function<void()>& save);

// Completes, at the start, a group whose writing a kill cut off, and tells
// the user so. A completion that fails is said, and the journal stays for
// the next start.
void Recover();

// Asked after each step of the writing of a group; false cuts the writing
// there, as a kill would (tests). Empty: never cut.
void SetInterruption(std::function<bool()> goOn);

// The writer every background write of the program goes through.
BackgroundWriter& Writer();

} // namespace CheckFiles
