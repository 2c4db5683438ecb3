/*
 * Runs program code and turns whatever it throws into a RuntimeException for Report. Report asks
 * the installed handler first; unless that returns true, it logs to stderr and calls the fatal
 * action. Handler and fatal action are function-local statics shared by the whole process,
 * replaced through the two setters.
 */
#include "framework/core/ExceptionGuard.h"

#include <QCoreApplication>
#include <QThread>

#include <cstdio>
#include <cstdlib>

namespace {

ExceptionGuard::Handler& InstalledHandler()
{
    static ExceptionGuard::Handler handler;
    return handler;
}

// Ends the event loop with exit code 1; before the loop runs (at start-up)
// ends the process, since QCoreApplication::exit would then do nothing.
void DefaultFatalAction(const RuntimeException&)
{
    if (QCoreApplication::instance() && QThread::currentThread()->loopLevel() > 0)
        QCoreApplication::exit(1);
    else
        std::exit(1);
}

std::function<void(const RuntimeException&)>& FatalAction()
{
    static std::function<void(const RuntimeException&)> action = DefaultFatalAction;
    return action;
}

} // namespace

void ExceptionGuard::SetHandler(Handler handler)
{
    InstalledHandler() = std::move(handler);
}

void ExceptionGuard::SetFatalAction(std::function<void(const RuntimeException&)> action)
{
    // An empty function restores the default, so the stored action can be called in Report without
    // a check.
    FatalAction() = action ? std::move(action) : DefaultFatalAction;
}

void ExceptionGuard::Report(const RuntimeException& error)
{
    bool handled = false;
    // Works on a copy, so a handler that calls SetHandler does not destroy itself while running.
    if (const Handler handler = InstalledHandler()) {
        try {
            handled = handler(error);
        } catch (...) {
            // An exception inside the handler leaves the first one unhandled.
            handled = false;
        }
    }
    if (handled)
        return;
    std::fprintf(stderr, "Unhandled %s: %s\n%s", qPrintable(error.TypeName()),
                 qPrintable(error.Message), qPrintable(error.Stack));
    std::fflush(stderr);
    FatalAction()(error);
}

bool ExceptionGuard::Run(const std::function<void()>& action)
{
    return RunBool([&action] { action(); return true; }, false);
}

bool ExceptionGuard::RunBool(const std::function<bool()>& action, bool onException)
{
    // RuntimeException comes before its base std::exception; the other way round its type name and
    // original stack would be lost.
    try {
        return action();
    } catch (const RuntimeException& error) {
        Report(error);
    } catch (const std::exception& error) {
        Report(RuntimeException(QString::fromLocal8Bit(error.what())));
    } catch (...) {
        Report(RuntimeException(QStringLiteral("Unknown exception")));
    }
    return onException;
}
