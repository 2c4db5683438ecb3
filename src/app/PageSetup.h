#pragma once
// The page setup every print takes (ModuleGlobals::PageSetup): the one step
// of every check print (Print, File > Page Setup, the print queue, blank
// checks and the test print) and the print scales it derives from the
// printer's resolution, and the register window's print and its Page Setup,
// which take the same setup at most at 300 dots per inch and in either
// orientation.
namespace ModuleGlobals {

// Makes ModuleGlobals::PageSetup ready for printing checks and sets the
// print scales from it. Without a page setup (or with one never confirmed,
// whose setup string is empty) the page-setup dialog asks for one; with
// `showDialog` the dialog shows whatever exists (File > Page Setup). A
// landscape page is refused with a message and the dialog shows again.
// False means: do not print. A cancelled dialog keeps nothing new (the
// setup that was there stays); a printer at 72 dots per inch beeps, every
// time, and keeps its setup.
bool ensurePageSetup(bool showDialog = false);

// PrintScale (dots per point) and LayoutScale (dots per layout pixel) for
// a printer resolution in dots per inch; 300 gives the program's fixed
// 4.17 and 2.78.
void SetPrintScales(int dotsPerInch);

// The register's print: the page setup there is serves as it stands;
// without one the dialog asks for one (a cancel leaves none). A printer at
// 72 dots per inch beeps and keeps its setup. False means: do not print.
bool ensureRegisterPageSetup();
// The register window's Page Setup: the dialog shows whatever exists; the
// confirmed setup becomes the page setup and sets the print scales, a
// cancelled one changes nothing.
void askRegisterPageSetup();

} // namespace ModuleGlobals
