/*
 * Tells ControlAtIndex which object stands at an index, looking through embedding hosts.
 */
#include "layout/ControlAtIndex.h"

#include "framework/ui/ContainerControl.h"

namespace LayoutModule {

ElementAtIndex ElementAt(const ::Window& w, int i)
{
    // Checked first because Window::Control throws OutOfBoundsException past the end.
    if (i > w.ControlCount() - 1)
        return {};
    ::Control* control = w.Control(i);
    const auto* host = dynamic_cast<const EmbeddedWindowControl*>(control);
    return {control, host != nullptr, host ? host->Container() : nullptr};
}

} // namespace LayoutModule
