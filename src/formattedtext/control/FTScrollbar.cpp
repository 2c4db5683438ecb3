/*
 * Passes value changes to the bound control, along the axis fixed at opening.
 */
#include "formattedtext/control/FTScrollbar.h"

#include "formattedtext/control/FormattedText.h"

FTScrollbar::FTScrollbar(::Window* host, const QString& name, int index) : ScrollBar(host, name, index) {}

void FTScrollbar::Event_Open()
{
    // A square bar counts as vertical.
    horizontalScroll = Height() < Width();
    ScrollBar::Event_Open();
}

void FTScrollbar::Event_Close()
{
    ScrollBar::Event_Close();
    // From here on, value changes no longer reach the control.
    target = nullptr;
}

void FTScrollbar::Event_ValueChanged()
{
    if (target) {
        if (horizontalScroll)
            target->hScroll(Value());
        else
            target->vScroll(Value());
    }
    ScrollBar::Event_ValueChanged();
}
