#pragma once
// Where a control stands on the screen: the screen position of its
// top-left corner, through every container it is embedded in.
#include <QPoint>

class RectControl;

namespace ControlGeometry {

QPoint ScreenOrigin(const RectControl& control);

} // namespace ControlGeometry
