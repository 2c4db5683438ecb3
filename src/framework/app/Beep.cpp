/*
 * Calls the handler held in a function-local static or, when that is empty, the dialog service's
 * beep.
 */
#include "framework/app/Beep.h"

#include "framework/app/Dialogs.h"

namespace {

std::function<void()>& Handler()
{
    static std::function<void()> handler;
    return handler;
}

} // namespace

void Beep()
{
    if (Handler())
        Handler()();
    else
        DialogService::Current().Beep();
}

void SetBeepHandler(std::function<void()> handler)
{
    Handler() = std::move(handler);
}
