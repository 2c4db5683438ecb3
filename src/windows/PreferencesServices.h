#pragma once
// What the preferences window needs of the main window above it, in one
// place so that the program wires it once and tests replace it.
#include <functional>

namespace PreferencesServices {

// The check settings were committed ("Personal", the check heights, the
// page offsets, the cutting line). The main window shows the committed
// check type and places the cutting lines; with resetPositions the
// elements go back to their default positions, in the preferences and on
// its faces.
extern std::function<void(bool personal, bool resetPositions)> CheckSettingsCommitted;

} // namespace PreferencesServices
