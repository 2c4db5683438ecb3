/*
 * Hands out the clipboard in use: an installed service when there is one, otherwise a wrapper over
 * Qt's clipboard that is built on first need.
 */
#include "framework/app/ClipboardService.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace {

class SystemClipboard final : public ClipboardService
{
public:
    const QMimeData* Data() override { return QGuiApplication::clipboard()->mimeData(); }
    void SetData(std::unique_ptr<QMimeData> data) override
    {
        // The clipboard takes ownership of the data, so the unique pointer must let go of it.
        QGuiApplication::clipboard()->setMimeData(data.release());
    }
};

std::shared_ptr<ClipboardService>& Installed()
{
    static std::shared_ptr<ClipboardService> service;
    return service;
}

} // namespace

ClipboardService& ClipboardService::Current()
{
    if (Installed())
        return *Installed();
    static SystemClipboard system;
    return system;
}

void ClipboardService::Install(std::shared_ptr<ClipboardService> service)
{
    Installed() = std::move(service);
}
