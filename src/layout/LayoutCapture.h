#pragma once
// Capturing a check face's layout: for every element of a listed kind its
// position, the size of the picture boxes, its print flag and the labels'
// fonts, under the face's layout keys.
#include "layout/LayoutKinds.h"

#include "framework/core/Dictionary.h"

class Window;

namespace LayoutCapture {

// Sets the entries of the element at control index i, of the given kind,
// in target. Entries already set keep their place in target's order.
void StoreElement(Window& face, int i, LayoutKinds::Kind kind, Dictionary& target);
// Sets the entries of every element of the face in target.
void StoreFace(Window& face, Dictionary& target);

} // namespace LayoutCapture

namespace LayoutModule {

// Stores the layout of the face (the main window or the personal-check
// container) into Prefs. It only sets keys: it removes none, saves nothing
// and applies nothing. A block whose container cannot be found ends it
// with an exception; the entries set before stay.
void SaveLayoutToPrefs(Window& w);

} // namespace LayoutModule
