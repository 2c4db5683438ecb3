#pragma once
// Push buttons, bevel buttons, segmented controls and tab panels: the kinds
// whose rescale departs from, or adds to, the common geometry.
#include "rescale/RescaleContext.h"

class PushButton;

namespace Springlay {

// A default button of frame style 0 takes the fixed heights of
// DefaultPushButtonHeight and is 1.2 times its proportional width; frame
// styles 1, 4 and 6 follow the height ratio; other buttons keep their
// height. Under keepRatio the size follows the shorter-side factor. The
// text follows the window with no cap.
void RescalePushButton(const RescaleContext& ctx, PushButton& button);

} // namespace Springlay
