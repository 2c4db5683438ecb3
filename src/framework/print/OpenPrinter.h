#pragma once
// Opening a print job. The answer is the job's Graphics: its coordinates
// are dots at the setup's resolution with the origin at the printable
// area's top-left corner (or the paper's, see PrintOrigin), its Width and
// Height are that area, and its text sizes are in dots (fractional sizes
// print exactly). The job ends, and goes to the printer, at Graphics.EndJob
// or when the last reference to the Graphics is released; until then it
// stays open across timer ticks.
#include "framework/gfx/Graphics.h"
#include "framework/print/PrintBackend.h"
#include "framework/print/PrinterSetup.h"

#include <memory>

// Without a dialog; nil when the job could not start. A nil setup prints
// with a new default setup.
std::shared_ptr<Graphics> OpenPrinter(const std::shared_ptr<PrinterSetup>& setup = nullptr,
                                      PrintOrigin origin = PrintOrigin::PrintableArea);
// After the print dialog; nil when the user cancelled it or the job could
// not start, and then `failed` (when given) tells the two apart. The
// dialog's page range becomes FirstPage and LastPage.
std::shared_ptr<Graphics> OpenPrinterDialog(const std::shared_ptr<PrinterSetup>& setup = nullptr,
                                            PrintOrigin origin = PrintOrigin::PrintableArea, bool* failed = nullptr);
