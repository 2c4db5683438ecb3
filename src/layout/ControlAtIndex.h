#pragma once
// The element object at a control index of a check face. A face lists each
// of its text blocks and its MICR line through the host control that
// embeds it; the printing and layout code need the block itself.
#include "framework/core/RuntimeException.h"

#include <type_traits>

class Control;
class ContainerControl;
class Window;

namespace LayoutModule {

// What stands at a control index: the control, and for an embedding host
// also the container it shows (nullptr when it shows none). Everything is
// empty past the last control.
struct ElementAtIndex
{
    ::Control* control = nullptr;
    bool isHost = false;
    ContainerControl* container = nullptr;
};
ElementAtIndex ElementAt(const ::Window& w, int i);

// The element at control index i of w taken as a T: the container behind
// an embedding host, else the control itself. nullptr when i is past the
// last control or the host shows no container; IllegalCastException when
// the element is no T.
template <class T>
T* ControlAtIndex(const ::Window& w, int i)
{
    const ElementAtIndex found = ElementAt(w, i);
    if (!found.control || (found.isHost && !found.container))
        return nullptr;
    T* element = nullptr;
    if constexpr (std::is_base_of_v<::Window, T>)
        element = dynamic_cast<T*>(found.container);
    else
        element = dynamic_cast<T*>(found.control);
    if (!element)
        throw IllegalCastException(QStringLiteral("The element at control index %1 is not of the expected class").arg(i));
    return element;
}

} // namespace LayoutModule
