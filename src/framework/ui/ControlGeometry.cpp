#include "framework/ui/ControlGeometry.h"

#include "framework/ui/Control.h"

#include <QWidget>

namespace ControlGeometry {

QPoint ScreenOrigin(const RectControl& control)
{
    return control.Widget()->mapToGlobal(QPoint(0, 0));
}

} // namespace ControlGeometry
