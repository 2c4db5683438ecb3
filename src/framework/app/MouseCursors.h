#pragma once
// The application's pointer: hidden while the user types, or one shape
// over every window. The shapes themselves are framework/gfx/CursorShapes.h.
#include "framework/gfx/CursorShapes.h"

namespace Cursors {

// Hides the pointer over the application's windows while the user types:
// it shows again when it next moves, or on Show.
void Hide();
void Show();
bool IsHidden();

// Framework use: the pointer shown over every window (the application's
// MouseCursor); NoCursor lets each control show its own.
void SetApplicationCursor(int cursor);

} // namespace Cursors
