#pragma once
// Printing the print queue: a timer prints the queued checks into the open
// print job (ModuleGlobals::PrinterGraphics), one check per tick, or a page
// of three per tick with the check position "3/page", each from the main
// window's face in use as it stands (its layout, print flags, fonts,
// pictures and text blocks) with the record's check and bank numbers.
// Between ticks the user keeps working; checks queued meanwhile print in
// the same run.
#include "text/QueueRecord.h"

#include <QList>

class Timer;

namespace PrintModule {

// Starts a new run (the timer of a run before is stopped first). The
// caller has opened the job.
void StartPrintQueueTimer();

// One tick of the run. A record leaves the queue once it is drawn; when
// the job ends without its document reaching the printer (a write error),
// the records drawn in it go back to the front of the queue. An exception
// while printing ends the job and the run, and goes on to the caller.
void PrintQueueTimerAction(Timer& timer);

// Whether a run is under way: Print, blank checks and the print-queue
// window wait until it ends.
bool PrintQueueRunning();

// Ends a run under way now (the program quits, another account is
// chosen): the job goes to the printer with the checks drawn so far, and
// the others stay queued. Nothing when no run is under way.
void EndPrintQueueRun();

// The queue as its file keeps it: the checks drawn in the open job first,
// until the job has reached the printer, then the queue. However the
// program ends, each check is then on paper or in the file, once.
QList<QueueRecord> QueueToKeep();

} // namespace PrintModule
