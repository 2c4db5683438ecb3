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

bool unattended = false;
Collected* collecting = nullptr;

} // namespace

Collected::Collected() : outer(collecting)
{
    collecting = this;
}

Collected::~Collected()
{
    collecting = outer;
}

void Show(const QString& message)
{
    if (collecting)
        collecting->messages << message;
    else if (unattended)
        qWarning("Quillmark: %s", qPrintable(message));
    else if (Presenter())
        Presenter()(message);
    else
        MsgBox(message);
}

bool SaveOrShowError(const std::function<void()>& save)
{
    try {
        save();
        return true;
    } catch (const IOException&) {
        Show(ErrorAccessingFile);
        return false;
    }
}

void SetUnattended(bool value)
{
    unattended = value;
}

void SetPresenter(std::function<void(const QString&)> presenter)
{
    Presenter() = std::move(presenter);
}

} // namespace Alerts
