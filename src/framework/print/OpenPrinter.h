#pragma once
// Opening a print job. The answer is the job's Graphics: its coordinates
// are dots at the setup's resolution with the origin at the printable
// area's top-left corner, its Width and Height are the printable area, and
// its text sizes are in dots (fractional sizes print exactly). The job ends,
// and goes to the printer, when the last reference to the Graphics is
// released; until then it stays open across timer ticks.
#include "framework/gfx/Graphics.h"
#include "framework/print/PrinterSetup.h"

#include <memory>

// Without a dialog; nil when the job could not start. A nil setup prints
// with a new default setup.
std::shared_ptr<Graphics> OpenPrinter(const std::shared_ptr<PrinterSetup>& setup = nullptr);
// After the print dialog; nil when the user cancelled it or the job could
// not start. The dialog's page range becomes FirstPage and LastPage.
std::shared_ptr<Graphics> OpenPrinterDialog(const std::shared_ptr<PrinterSetup>& setup = nullptr);
