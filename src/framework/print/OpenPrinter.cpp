/*
 * Both ways of opening pass through one helper, which asks the current backend for a job and hands
 * it to the Graphics drawn on.
 */
#include "framework/print/OpenPrinter.h"

#include "framework/gfx/GraphicsTarget.h"

namespace {

std::shared_ptr<Graphics> Open(const std::shared_ptr<PrinterSetup>& setup, bool showDialog, PrintOrigin origin,
                               bool* failed)
{
    // Either arm yields a temporary, a copy of *setup or a new default setup, which the reference
    // keeps alive until the function returns.
    const PrinterSetup& used = setup ? *setup : PrinterSetup();
    bool startFailed = false;
    std::shared_ptr<GraphicsTarget> job = PrintBackend::Current().StartJob(used, showDialog, origin, startFailed);
    if (failed)
        *failed = !job && startFailed;
    if (!job)
        return nullptr;
    return std::make_shared<Graphics>(std::move(job));
}

} // namespace

std::shared_ptr<Graphics> OpenPrinter(const std::shared_ptr<PrinterSetup>& setup, PrintOrigin origin)
{
    return Open(setup, false, origin, nullptr);
}

std::shared_ptr<Graphics> OpenPrinterDialog(const std::shared_ptr<PrinterSetup>& setup, PrintOrigin origin,
                                            bool* failed)
{
    return Open(setup, true, origin, failed);
}
