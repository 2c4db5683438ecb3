/*
 * Applies one drag movement to an element, keeping it within its margins.
 */
#include "checkface/ElementMove.h"

#include "checkface/ElementDrag.h"
#include "framework/ui/Control.h"
#include "framework/ui/Window.h"

namespace ElementMove {

void Follow(RectControl& element, QPoint moved, const ElementMargins& margins, ElementDrag& drag)
{
    const int H = ElementBounds::CheckHeight();
    // With a check height of 378, an element 20 high and a bottom margin of 59, the top goes no
    // lower than 299.
    element.SetTop(ElementBounds::Clamp(element.Top() + moved.y(), margins.marginTop,
                                        H - element.Height() - margins.marginBottom));
    const ::Window* window = element.TrueWindow();
    const int W = window ? window->Width() : 0;
    element.SetLeft(ElementBounds::Clamp(element.Left() + moved.x(), margins.marginLeft,
                                         W - element.Width() - margins.marginRight));
    // Without this the next tick would add the same movement again.
    drag.Anchor();
    element.Invalidate(true);
}

} // namespace ElementMove
