#include "framework/ui/ControlClose.h"

#include "framework/core/ExceptionGuard.h"
#include "framework/ui/Control.h"
#include "framework/ui/Window.h"

#include <QTimer>
#include <QWidget>

namespace ControlClose {

void Close(RectControl& control)
{
    ::Window* host = control.Window();
    RectControl* closing = &control;
    closing->SetVisible(false);
    ExceptionGuard::Run([closing] { closing->Event_Close(); });
    // The content widget is the context: if the window goes first, so does
    // the pending removal.
    QTimer::singleShot(0, host->ContentWidget(), [host, closing] { host->RemoveControl(closing); });
}

} // namespace ControlClose
