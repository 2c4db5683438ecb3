#pragma once
// Each bank account has its own checkbook, so each keeps its own next
// check number, in the preferences under "CurrentCheckNumber." followed by
// the account's name. An account that has none yet starts from the single
// "CurrentCheckNumber" that data folders of earlier versions hold for all
// accounts (start-up fills it with "1" when it is missing).
//
// The number only moves forward: a check committed with a number below it
// (a spoiled check printed again) leaves it where it is, so the program
// never offers a number that the account has already used.
#include <QString>

namespace ModuleGlobals {

// Check numbers run from 1 to the largest the check's number field shows
// (fifteen digits): the preferences are held to it when they are read
// (PreferenceNumbers), and a check committed with a larger number moves the
// next one to the largest.
constexpr qint64 LargestCheckNumber = 999'999'999'999'999;

// The preference that holds that account's next check number.
QString NextCheckNumberKey(const QString& account);
// The current account's next check number.
qint64 NextCheckNumber();
// A check numbered `number` was committed (printed, queued or entered) in
// the current account: the next number moves past it when it is not
// already beyond.
void CheckNumberUsed(qint64 number);

} // namespace ModuleGlobals
