#pragma once
// Printing the print queue: a timer prints the queued checks into the open
// print job (ModuleGlobals::PrinterGraphics), one check per tick, or a page
// of three per tick with the check position "3/page", through hidden print
// copies of the check faces filled from each record. Between ticks the
// user keeps working; checks queued meanwhile print in the same run.
class Timer;

namespace ModuleGlobals {

// Makes the print copies when there are none and starts a new run (the
// timer of a run before is stopped first). The caller has opened the job.
void StartPrintQueueTimer();

// One tick of the run. A record leaves the queue once it is drawn; when
// the job ends without its document reaching the printer (a write error),
// the records drawn in it go back to the front of the queue. An exception
// while printing ends the job and the run, and goes on to the caller.
void PrintQueueTimerAction(Timer& timer);

// Whether a run is under way: Print, blank checks and the print-queue
// window wait until it ends.
bool PrintQueueRunning();

// The check number the MICR line of the visible check shows, taken again
// from its number field after the print copies changed it.
void ResetMICRCheckNumber();

} // namespace ModuleGlobals
