#pragma once
// The print job of the check prints (Print, the print queue, blank checks,
// the test print), held in ModuleGlobals::PrinterGraphics. Its coordinates
// start at the paper's corner, so that a check lands where the layout and
// the page offsets put it whatever the printer's unprintable margins.
namespace PrintModule {

// Shows the print dialog for ModuleGlobals::PageSetup and opens the job
// into PrinterGraphics. False, with PrinterGraphics nil, when the user
// cancelled or the printer could not be opened (the user has been told).
bool OpenCheckPrintJob();

// Ends the job in PrinterGraphics, which becomes nil. True when its
// document reached the printer or file (or there was no job): a printer's
// print server took it. Otherwise the user is told, naming the printer and
// what it said, and nothing of the job counts as printed.
bool EndCheckPrintJob();

} // namespace PrintModule
