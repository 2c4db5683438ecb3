#pragma once
// Ordinary failures the user must see: the framework's message box with
// one OK button. Tests may install a presenter that collects the messages
// instead.
#include <QString>

#include <functional>

namespace Alerts {

void Show(const QString& message);

// Runs a save. When it fails to write (IOException), "Error accessing
// file." is shown and false returned; the caller goes on.
bool ReportWriteFailure(const std::function<void()>& save);

// Replaces the presenter; an empty function restores the message box.
void SetPresenter(std::function<void(const QString&)> presenter);

} // namespace Alerts
