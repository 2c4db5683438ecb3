#pragma once
// What the print engine needs of the main window above it, in one place so
// that the program wires it once and tests replace it: the main window,
// whose face every check prints on, the letter that prints with every check, the
// write of the check files before a job reaches the printer, and what the
// main window shows of the queue and the blank checks.
#include <QString>

#include <functional>

class CheckHost;
class FormattedText;

namespace PrintServices {

// The main window, or nullptr when there is none.
extern std::function<CheckHost*()> MainWindow;
// The letter that prints with every check: the one in the main window's
// letter editor; nullptr when there is none.
extern std::function<FormattedText*()> Letter;
// Writes the preferences, the register and the queue now if they changed,
// and waits until they are on the disk; false when that failed (said once).
extern std::function<bool()> WriteCheckFilesNow;
// The queue printed to its end: the main window's check counter and badge
// show an empty queue.
extern std::function<void()> QueueEmptied;
// The queue changed: the main window's badge follows.
extern std::function<void()> QueueChanged;
// The blank-check window's position: the main window's toolbar item for a
// "CheckPosition" value.
extern std::function<void(const QString& position)> ShowCheckPosition;
// Blank checks printed: the faces offer the account's next number.
extern std::function<void()> RenumberNewCheck;

} // namespace PrintServices
