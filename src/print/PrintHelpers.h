#pragma once
// Small helpers of the print road.
#include <QString>

class Window;

namespace ModuleGlobals {

// The amount of a check face: the text of its first control named
// "TfAmount" (any letter case) without its thousands commas, read as a
// number; 0 when the face has no such field or the text is no number.
double CheckAmount(Window& w);

// A caution box with the text and one OK button; returns once dismissed.
void ShowOKMessage(const QString& text);

} // namespace ModuleGlobals
