#pragma once
// Checks printed on blank stock carry their bank's numbers in the MICR
// line; one without them is refused by the bank, and one whose numbers
// overrun their fields prints two characters in one place, which no reader
// reads. Before a run prints, every road (the check printed at once, the
// queue, the blank checks, the test page) asks here, once for the run.
#include "text/QueueRecord.h"

#include <QList>

class MICRLineBox;

namespace PrintModule {

// Why the MICR line of one of the records (queued ones, or the one a face
// shows: CheckFace::ShownRecord) cannot print without two
// characters in one place, as MICRLineBox::Misfit says it; empty when every
// line fits or the line is marked "Do not print".
QString MICRLineMisfit(const MICRLineBox& line, const QList<QueueRecord>& records);
// The same, said to the user: false, after the message, when a line does
// not fit, so that nothing of the run prints.
bool MICRLinesFit(const MICRLineBox& line, const QList<QueueRecord>& records);

// Appends the record of a check to the print queue, unless its MICR line
// cannot fit (MICRLineMisfit): such a check would stop every later run
// until it is removed, so the user is told at once, with the message
// printing gives and that the check was not queued. Whether it was queued.
bool QueueIfItPrints(const MICRLineBox& line, const QueueRecord& record);

// Whether a print run may go on. First every MICR line must fit
// (MICRLinesFit); then, when the run's checks print their MICR line (the
// line of the face in use is not marked "Do not print") and one of its
// records lacks its routing or account number, the user is asked once, OK
// or Cancel; true when nothing was missing or the user chose OK.
bool BankNumbersConfirmed(const MICRLineBox& line, const QList<QueueRecord>& records);

} // namespace PrintModule
