#pragma once
// Captioned and list controls: the common geometry, then their text size
// in proportion to the window's width plus height against the design's.
#include "rescale/RescaleContext.h"

class Listbox;
class RectControl;

namespace Springlay {

// Group boxes, labels, check boxes, radio buttons and text fields: no cap.
// Pop-up menus and combo boxes are capped at PopupMenuTextCap.
void RescaleCaptioned(const RescaleContext& ctx, RectControl& control, double cap);

// Writes the scaled text size, capped, as a float; not under noContentResize.
void WriteScaledTextSize(const RescaleContext& ctx, RectControl& control,
                         const orgLTWH& record, double cap);

// A list's text as a captioned control's, but never grown more than its
// width, and its rows twice that text size high, also under noContentResize.
void RescaleListbox(const RescaleContext& ctx, Listbox& list);

constexpr double NoTextCap = 0;

} // namespace Springlay
