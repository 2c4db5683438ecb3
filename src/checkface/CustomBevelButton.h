#pragma once
// A bevel button used as a toggle: while Selected it shows its back colour
// behind its caption.
#include "framework/ui/BevelButton.h"

class CustomBevelButton : public BevelButton
{
public:
    using BevelButton::BevelButton;
    QString typeName() const override { return QStringLiteral("CustomBevelButton"); }

    bool Selected() const { return HasBackColor(); }
    void SetSelected(bool value);
};
