#pragma once
// The hidden print copy of the main window that the print queue and the
// preferences' test page fill (ModuleGlobals::PrintWindow) and its personal
// check (PrintPersCheck): made when first needed, closed when the account
// changes and when the program ends.
class CheckFace;

namespace ModuleGlobals {

// The copy's face of that format, made when it is missing.
CheckFace& PrintCopyFace(bool personal);
// Closes the copy, which saves nothing; the next use makes a new one.
void ClosePrintCopy();

} // namespace ModuleGlobals
