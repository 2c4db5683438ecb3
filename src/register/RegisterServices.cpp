#include "register/RegisterServices.h"

#include "framework/app/Application.h"

namespace RegisterServices {

std::function<bool()> QuitForGood = [] { return Application::ShuttingDown(); };
std::function<void()> PrintQueueChanged = [] {};
std::function<bool()> RegisterMayBeReplaced = [] { return true; };
std::function<void()> RegisterReplaced = [] {};

} // namespace RegisterServices
