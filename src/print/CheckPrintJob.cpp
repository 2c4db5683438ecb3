/*
 * Opens the shared print job and closes it again, telling the user when either fails.
 */
#include "print/CheckPrintJob.h"

#include "app/Alerts.h"
#include "app/ModuleGlobals.h"
#include "framework/print/OpenPrinter.h"

namespace PrintModule {

bool OpenCheckPrintJob()
{
    bool failed = false;
    ModuleGlobals::PrinterGraphics = OpenPrinterDialog(ModuleGlobals::PageSetup, PrintOrigin::Paper, &failed);
    if (failed)
        Alerts::Show(QStringLiteral("The printer could not be opened."));
    return ModuleGlobals::PrinterGraphics != nullptr;
}

bool EndCheckPrintJob()
{
    // Taken out first, so PrinterGraphics is already nil while the job ends and a message may
    // show.
    const std::shared_ptr<Graphics> job = std::move(ModuleGlobals::PrinterGraphics);
    ModuleGlobals::PrinterGraphics = nullptr;
    return !job || Alerts::EndPrintJob(*job);
}

} // namespace PrintModule
