#pragma once
// Checks printed on blank stock carry their bank's numbers in the MICR
// line; one without them is refused by the bank. Before such a run prints,
// the user hears of it once.
#include <QStringList>

class MICRLineBox;

namespace ModuleGlobals {

// Whether a print run may go on. When the run's checks print their MICR
// line (the line of the face in use is not marked "Do not print") and one
// of its print-queue records lacks its routing or account number, the user
// is asked once, OK or Cancel; true when nothing was missing or the user
// chose OK.
bool BankNumbersConfirmed(const MICRLineBox& line, const QStringList& records);

} // namespace ModuleGlobals
