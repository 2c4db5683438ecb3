#pragma once
// The one guard through which every event handler, timer action and menu
// handler of program code is called: no exception may cross into Qt.
#include "framework/core/RuntimeException.h"

#include <functional>

class ExceptionGuard
{
public:
    using Handler = std::function<bool(const RuntimeException&)>;

    // Runs the action; an exception it throws goes to the installed handler.
    // Returns true when the action completed without an exception.
    static bool Run(const std::function<void()>& action);

    // For handlers with a Boolean result (KeyDown, MouseDown ...): the
    // action's result, or `onException` when it threw.
    static bool RunBool(const std::function<bool()>& action, bool onException = false);

    // The application's unhandled-exception handler. True means "handled,
    // go on running"; false (or no handler) logs the exception to stderr
    // and ends the program with a non-zero exit code.
    static void SetHandler(Handler handler);

    // What the guard does for an unhandled exception: by default quit the
    // event loop with exit code 1 (or exit the process when no loop runs).
    // Tests replace it.
    static void SetFatalAction(std::function<void(const RuntimeException&)> action);

    // Hands an exception to the handler as Run would (for callers that
    // caught it themselves).
    static void Report(const RuntimeException& error);
};
