#pragma once
// Keeps an element whose stored layout put it off the check back on its
// face: a caption, field, line or picture box lies wholly within the width
// of the window that shows it and the standard check's height (the bounds
// of the Option-drag without its margins); a text block's preview and the
// MICR line's picture lie within them too, a text block passing the right
// edge by at most half its width as a drag lets it. A picture box keeps a
// corner that lies on the check and is cut to the room from there.
// Elements the user can place by dragging or resizing never change.
#include "layout/LayoutKinds.h"

class Window;

namespace LayoutPlacement {

// Brings the element at control index i of the face back on the check.
// Returns whether it moved or changed size.
bool KeepOnFace(Window& face, int i, LayoutKinds::Kind kind);

} // namespace LayoutPlacement
