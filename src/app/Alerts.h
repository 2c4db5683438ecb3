#pragma once
// Ordinary failures the user must see: the framework's message box with
// one OK button. Tests may install a presenter that collects the messages
// instead.
#include <QString>

#include <functional>

namespace Alerts {

void Show(const QString& message);

// Replaces the presenter; an empty function restores the message box.
void SetPresenter(std::function<void(const QString&)> presenter);

} // namespace Alerts
