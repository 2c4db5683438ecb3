#pragma once
// A pop-up menu that knows whether the pointer is over it, so that its
// owner can tell a choice the user made from a row set by code.
#include "framework/ui/PopupMenu.h"

class CustomPopupMenu : public PopupMenu
{
public:
    using PopupMenu::PopupMenu;
    QString typeName() const override { return QStringLiteral("CustomPopupMenu"); }

    bool MouseIn = false;

    // The instance's handlers run first, so they still read the old state.
    void Event_MouseEnter() override;
    void Event_MouseExit() override;
};
