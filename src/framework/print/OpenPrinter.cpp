#include "framework/print/OpenPrinter.h"

#include "framework/gfx/GraphicsTarget.h"
#include "framework/print/PrintBackend.h"

namespace {

std::shared_ptr<Graphics> Open(const std::shared_ptr<PrinterSetup>& setup, bool showDialog)
{
    const PrinterSetup& used = setup ? *setup : PrinterSetup();
    std::shared_ptr<GraphicsTarget> job = PrintBackend::Current().StartJob(used, showDialog);
    if (!job)
        return nullptr;
    return std::make_shared<Graphics>(std::move(job));
}

} // namespace

std::shared_ptr<Graphics> OpenPrinter(const std::shared_ptr<PrinterSetup>& setup)
{
    return Open(setup, false);
}

std::shared_ptr<Graphics> OpenPrinterDialog(const std::shared_ptr<PrinterSetup>& setup)
{
    return Open(setup, true);
}
