#pragma once
// Hands a recorded control to the rescale step of its kind: the first kind,
// in a fixed order, of which the control is an instance (subclasses
// included). A control of no listed kind is left as it is.
#include "rescale/RescaleContext.h"

class Control;

namespace Springlay {

void RescaleControl(const RescaleContext& ctx, ::Control& control);

} // namespace Springlay
