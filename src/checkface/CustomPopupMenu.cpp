/*
 * Keeps MouseIn in step with the pointer, after the base class's handling.
 */
#include "checkface/CustomPopupMenu.h"

void CustomPopupMenu::Event_MouseEnter()
{
    PopupMenu::Event_MouseEnter();
    MouseIn = true;
}

void CustomPopupMenu::Event_MouseExit()
{
    PopupMenu::Event_MouseExit();
    MouseIn = false;
}
