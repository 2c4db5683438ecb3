#pragma once
// A check face's element by control index. A face lists each embedded
// block (text blocks, bank number, MICR line) through the host control it
// is embedded with; the code that walks a face by index (printing, layout
// capture and application) wants the block itself.
#include "framework/ui/ContainerControl.h"
#include "framework/ui/Window.h"

#include <type_traits>

namespace ModuleGlobals {

// The element at index i of w as a T: the control itself or, for a host
// control, the container embedded through it. Nullptr past the last
// control, for a host without a container, or when the element is no T.
template <class T>
T* ControlAtIndex(Window& w, int i)
{
    if (i < 0 || i >= w.ControlCount())
        return nullptr;
    ::Control* control = w.Control(i);
    if (auto* host = dynamic_cast<EmbeddedWindowControl*>(control)) {
        if constexpr (std::is_base_of_v<Window, T>)
            return dynamic_cast<T*>(host->Container());
        else
            return nullptr;
    }
    if constexpr (std::is_base_of_v<::Control, T>)
        return dynamic_cast<T*>(control);
    else
        return nullptr;
}

} // namespace ModuleGlobals
