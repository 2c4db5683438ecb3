#include "checkface/CustomBevelButton.h"

void CustomBevelButton::SetSelected(bool value)
{
    // The colour alone marks the state: the letter stays on it, so that
    // the user still reads which style the toggle is.
    SetHasBackColor(value);
}
