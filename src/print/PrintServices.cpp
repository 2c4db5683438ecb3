/*
 * Gives each service a do-nothing default, so that it can be called before the program wires it:
 * an empty std::function would throw std::bad_function_call.
 */
#include "print/PrintServices.h"

namespace PrintServices {

std::function<CheckHost*()> MainWindow = [] { return nullptr; };
std::function<FormattedText*()> Letter = [] { return nullptr; };
std::function<bool()> WriteCheckFilesNow = [] { return true; };
std::function<void()> QueueEmptied = [] {};
std::function<void()> QueueChanged = [] {};
std::function<void(const QString&)> ShowCheckPosition = [](const QString&) {};
std::function<void()> RenumberNewCheck = [] {};

} // namespace PrintServices
