/*
 * Gives the hook an empty body at the start, because calling an unset std::function throws.
 */
#include "windows/PreferencesServices.h"

namespace PreferencesServices {

std::function<void(bool, bool)> CheckSettingsCommitted = [](bool, bool) {};

} // namespace PreferencesServices
