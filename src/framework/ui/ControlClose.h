#pragma once
// Closing a single control while its window stays open, as the framework's
// Close of a control does: its Close event runs at once, it disappears and
// leaves its window's control list at once; the object itself is deleted
// on the next pass of the event loop (so that a control may close itself
// from one of its own events).
class RectControl;

namespace ControlClose {

void Close(RectControl& control);

} // namespace ControlClose
