#pragma once
// The snapshot every later rescale of a window is computed from: the
// window's backdrop, and for every control its position, size and text
// size, with the picture of image wells, canvases and bevel buttons and the
// segment widths of segmented controls.
#include "rescale/GeometryRecords.h"

#include <memory>

class Window;

namespace Springlay {

std::unique_ptr<GeometryRecords> RecordWindow(const ::Window& win);

} // namespace Springlay
