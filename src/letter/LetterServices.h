#pragma once
// What the letter editor needs of the rest of the program, in one place so
// that the program wires it once and tests replace it: the page setup that
// checks, the register and the letter share, and the page-setup service of
// the letter's print command.
#include <functional>
#include <memory>

class PrinterSetup;

namespace LetterServices {

// The shared page setup; nullptr while there is none.
extern std::function<std::shared_ptr<PrinterSetup>()> Printer;
// With showDialog, the page-setup dialog (true when confirmed); without it,
// true at once when a page setup exists, else the dialog anyway.
extern std::function<bool(bool showDialog)> PageSetup;

} // namespace LetterServices
