/*
 * Hides the control before its Close event runs under the exception guard, and only then has the
 * host window detach it.
 */
#include "framework/ui/ControlClose.h"

#include "framework/core/ExceptionGuard.h"
#include "framework/ui/Control.h"
#include "framework/ui/Window.h"

#include <QWidget>

namespace ControlClose {

void Close(RectControl& control)
{
    ::Window* host = control.Window();
    RectControl* closing = &control;
    closing->SetVisible(false);
    ExceptionGuard::Run([closing] { closing->Event_Close(); });
    host->DetachClosedControl(closing);
}

} // namespace ControlClose
