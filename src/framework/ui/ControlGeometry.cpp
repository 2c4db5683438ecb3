/*
 * Maps the widget's own point (0, 0) to global coordinates afresh on each call.
 */
#include "framework/ui/ControlGeometry.h"
#include "framework/Native.h"

#include "framework/ui/Control.h"

#include <QWidget>

namespace ControlGeometry {

QPoint ScreenOrigin(const RectControl& control)
{
    return Native::Widget(control)->mapToGlobal(QPoint(0, 0));
}

} // namespace ControlGeometry
