#include "app/Alerts.h"

#include "framework/app/Dialogs.h"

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

void SetPresenter(std::function<void(const QString&)> presenter)
{
    Presenter() = std::move(presenter);
}

} // namespace Alerts
