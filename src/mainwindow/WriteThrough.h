#pragma once
// What the user committed reaches the disk seconds after the change, not
// only at quit, so that a crash, a power cut or a kill loses at most the
// edit still being typed. A timer looks, every Period milliseconds, at what
// changed since it was last written, and writes it:
// - the preferences, the register and the print queue, together
//   (CheckFiles), whatever changed them;
// - the account's layout file and content files, after a change of the
//   layout, a text block or the MICR line (seen by the counts of changes
//   of the controls and the preferences: while they stand, a look gathers
//   nothing);
// - "DefaultLetter.rtf", once typing in the letter has paused, and at least
//   every LetterLongest milliseconds while it goes on, so that a kill
//   loses at most the last second of typing; its RTF is taken on the event
//   loop, the file written on a thread of its own.
// Changes that come close together make one write. The saves are those the
// quit makes, so that every rule of a save holds for both. A write that
// fails (a full disk) leaves the old file whole; it is said once and tried
// again now and then, silently, until one succeeds.
namespace WriteThrough {

// Milliseconds between two looks.
constexpr int Period = 300;
// The letter is written once typing has paused this long, or after this
// long of unbroken typing: a change is seen within a Period and written
// (off the event loop) by the next look, within a second of the key.
constexpr int LetterPause = 300;
constexpr int LetterLongest = 300;
// A register whose running balance is being walked (a cell a tick) is
// written when the walk ends, or once its change has waited this long.
constexpr int WalkPatience = 2000;
// After a failure, the next try waits this long.
constexpr int RetryAfterFailure = 5000;

// Starts looking; what the files hold now counts as written (the end of
// the start, once everything is read).
void Start();
// Stops looking (the quit makes its own saves).
void Stop();
// Stops, and waits for what is being written (the program's end).
void End();
bool Running();

// One look, as the timer makes it (tests).
void Look();
// How often the looks since Start gathered the layout from the elements
// (tests): only after a change of what it is made from.
int LayoutCaptures();

// Writes the preferences, the register and the queue now if they changed,
// and waits until they are on the disk: before a print job goes to the
// printer, so that a crash cannot bring back the checks it printed, and
// after a check printed at once. A failure is said as a failure of the
// write-through is (once); false then.
bool WriteCheckFilesNow();
// Starts writing them, if they changed, on the next pass of the event
// loop, without waiting for the next look or for the disk: a check
// committed reaches the disk at once, in one group with its queue record
// and its number (the command that committed it has ended by then).
void WriteCheckFilesSoon();

} // namespace WriteThrough
