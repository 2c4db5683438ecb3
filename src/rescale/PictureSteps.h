#pragma once
// Pictures follow the window: every new picture is drawn whole from the
// picture recorded when the window opened, never from the one shown now,
// so that any number of resizes loses nothing.
#include "rescale/RescaleContext.h"

#include <memory>

class HTMLViewer;
class Picture;

namespace Springlay {

// A new picture of width x height holding the whole recorded picture
// scaled into it; nil when a side is below 1 or the picture cannot be
// made, so that the step is skipped and the pass goes on.
std::shared_ptr<Picture> ScaledCopy(const Picture& recorded, int32_t width, int32_t height);

// The recorded picture scaled evenly by the shorter-side factor, whatever
// the control's keepRatio, but no more than the control grew across or
// down; nil when nothing is to change (no recorded picture,
// noContentResize, the holding window 150 wide or less, a side below 1).
std::shared_ptr<Picture> ScaledRecordedPicture(const RescaleContext& ctx);

// The page zoom of a web view follows the window sum.
void RescaleHTMLViewer(const RescaleContext& ctx, HTMLViewer& viewer);

// After the control loop: the window's recorded backdrop, scaled evenly by
// the backdrop ratio, or stretched to the window.
void RescaleWindowBackdrop(const RescaleContext& ctx, bool stretch, bool noContentResize);

} // namespace Springlay
