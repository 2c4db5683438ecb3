#pragma once
// Push buttons, bevel buttons, segmented controls and tab panels: the kinds
// whose rescale departs from, or adds to, the common geometry.
#include "rescale/RescaleContext.h"

class BevelButton;
class PushButton;
class SegmentedControl;
class TabPanel;

namespace Springlay {

// A default button of frame style 0 takes the fixed heights of
// DefaultPushButtonHeight and is 1.2 times its proportional width; frame
// styles 1, 4 and 6 follow the height ratio; other buttons keep their
// height. Under keepRatio the size follows the shorter-side factor. The
// text follows the window with no cap.
void RescalePushButton(const RescaleContext& ctx, PushButton& button);

// The common geometry, the text with no cap, and the recorded icon redrawn
// at the shorter-side factor.
void RescaleBevelButton(const RescaleContext& ctx, BevelButton& button);

// Every recorded segment width scaled, then the control fitted to its
// segments; its text is left alone.
void RescaleSegmentedControl(const RescaleContext& ctx, SegmentedControl& control);

// The common geometry and the caption text capped at TabPanelTextCap.
void RescaleTabPanel(const RescaleContext& ctx, TabPanel& panel);

} // namespace Springlay
