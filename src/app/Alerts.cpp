#include "app/Alerts.h"

#include <QDebug>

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
        qWarning().noquote() << message;
}

void SetPresenter(std::function<void(const QString&)> presenter)
{
    Presenter() = std::move(presenter);
}

} // namespace Alerts
