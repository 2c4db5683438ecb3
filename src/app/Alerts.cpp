#include "app/Alerts.h"

#include "framework/app/Dialogs.h"
#include "framework/core/RuntimeException.h"

namespace Alerts {

namespace {

std::function<void(const QString&)>& Presenter()
{
    static std::function<void(const QString&)> presenter;
    return presenter;
}

} // namespace

void Show(const QString& message)
{
    if (Presenter())
        Presenter()(message);
    else
        MsgBox(message);
}

bool ReportWriteFailure(const std::function<void()>& save)
{
    try {
        save();
        return true;
    } catch (const IOException&) {
        Show(QStringLiteral("Error accessing file."));
        return false;
    }
}

void SetPresenter(std::function<void(const QString&)> presenter)
{
    Presenter() = std::move(presenter);
}

} // namespace Alerts
