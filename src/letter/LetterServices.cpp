/*
 * Hooks for the printer setup and page setup, doing nothing until replaced.
 */
#include "letter/LetterServices.h"

namespace LetterServices {

std::function<std::shared_ptr<PrinterSetup>()> Printer = [] { return nullptr; };
std::function<bool(bool)> PageSetup = [](bool) { return false; };

} // namespace LetterServices
