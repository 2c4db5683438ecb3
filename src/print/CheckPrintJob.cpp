#include "print/CheckPrintJob.h"

#include "app/Alerts.h"
#include "app/ModuleGlobals.h"
#include "framework/print/OpenPrinter.h"

namespace ModuleGlobals {

bool OpenCheckPrintJob()
{
    bool failed = false;
    PrinterGraphics = OpenPrinterDialog(PageSetup, PrintOrigin::Paper, &failed);
    if (failed)
        Alerts::Show(QStringLiteral("The printer could not be opened."));
    return PrinterGraphics != nullptr;
}

bool EndCheckPrintJob()
{
    const std::shared_ptr<Graphics> job = std::move(PrinterGraphics);
    PrinterGraphics = nullptr;
    return !job || Alerts::EndPrintJob(*job);
}

} // namespace ModuleGlobals
