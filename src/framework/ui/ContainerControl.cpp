#include "framework/ui/ContainerControl.h"
#include "framework/Native.h"

#include "framework/core/RuntimeException.h"

#include <QWidget>

ContainerControl::ContainerControl() : Window(NoFrame{}) {}

EmbeddedWindowControl* ContainerControl::EmbedWithin(Window* parent, int left, int top, int width, int height)
{
    if (!parent)
        throw NilObjectException(QStringLiteral("A container needs a window to be embedded in"));
    if (host)
        throw RuntimeException(QStringLiteral("The container is embedded already"));
    const QSize own = Native::ContentWidget(*this)->size();
    host = new EmbeddedWindowControl(parent, this);
    host->SetBounds(left, top, width < 0 ? own.width() : width, height < 0 ? own.height() : height);
    EnsureOpen();
    Control::OpenWhenWindowIsOpen(host);
    return host;
}

EmbeddedWindowControl::EmbeddedWindowControl(::Window* parent, ContainerControl* container)
    : Canvas(parent, container->Name(), NoIndex, Native::ContentWidget(*container)), container(container)
{
}

void EmbeddedWindowControl::Event_Close()
{
    Canvas::Event_Close();
    container->CloseNow();
}
