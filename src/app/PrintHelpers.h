#pragma once
// Small helpers of the print road.
#include <QString>

namespace ModuleGlobals {

// A caution box with the text and one OK button; returns once dismissed.
void ShowOKMessage(const QString& text);

} // namespace ModuleGlobals
