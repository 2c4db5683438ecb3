#pragma once
// Ordinary failures the user must see: a modal message box with one OK
// button. The box itself is installed by the application at start-up (and
// replaced by tests); until then a message goes to the standard error.
#include <QString>

#include <functional>

namespace Alerts {

void Show(const QString& message);

// Replaces the presenter; an empty function restores the standard error.
void SetPresenter(std::function<void(const QString&)> presenter);

} // namespace Alerts
