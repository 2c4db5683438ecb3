#include "checkface/CustomBevelButton.h"

#include "framework/gfx/Graphics.h"
#include "framework/gfx/Picture.h"

void CustomBevelButton::SetSelected(bool value)
{
    SetHasBackColor(value);
    if (!value) {
        SetIcon(nullptr);
        return;
    }
    pic = std::make_shared<Picture>(std::max(Width(), 1), std::max(Height(), 1), 32);
    pic->Graphics().SetForeColor(BackColor());
    pic->Graphics().FillRect(0, 0, Width(), Height());
    SetIcon(pic);
}
