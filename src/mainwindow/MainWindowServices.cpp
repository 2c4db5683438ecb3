/*
 * Gives each hook a working default: quitting follows Application::ShuttingDown, and the two
 * commands do nothing.
 */
#include "mainwindow/MainWindowServices.h"

#include "framework/app/Application.h"

namespace MainWindowServices {

std::function<bool()> QuitForGood = [] { return Application::ShuttingDown(); };
std::function<void()> BeginQuitForGood = [] {};
std::function<void()> ShowRegister = [] {};

} // namespace MainWindowServices
