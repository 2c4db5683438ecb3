/*
 * Keeps the program's one current backend in a function static, filled with the system's on first
 * use unless another was installed before.
 */
#include "framework/print/PrintBackend.h"

#include "framework/print/SystemPrintBackend.h"

namespace {

std::unique_ptr<PrintBackend>& Installed()
{
    static std::unique_ptr<PrintBackend> backend;
    return backend;
}

} // namespace

PrintBackend& PrintBackend::Current()
{
    std::unique_ptr<PrintBackend>& backend = Installed();
    if (!backend)
        backend = std::make_unique<SystemPrintBackend>();
    return *backend;
}

// The answer is null when no backend was installed or used yet. Installing null brings a system
// backend back at the next Current.
std::unique_ptr<PrintBackend> PrintBackend::Install(std::unique_ptr<PrintBackend> backend)
{
    std::swap(Installed(), backend);
    return backend;
}
