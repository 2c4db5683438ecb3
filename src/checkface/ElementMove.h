#pragma once
// One step of the common drag rule: the element moves by the pointer's
// movement, its top kept between marginTop and the standard check's height
// less its height and marginBottom, its left between marginLeft and the
// top-level window's width less its width and marginRight; the upper
// bounds win. The anchor then moves to the pointer and the element repaints.
#include <QPoint>

class ElementDrag;
class RectControl;
struct ElementMargins;

namespace ElementMove {

void Follow(RectControl& element, QPoint moved, const ElementMargins& margins, ElementDrag& drag);

} // namespace ElementMove
