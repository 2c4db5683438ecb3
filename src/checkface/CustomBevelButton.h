#pragma once
// A bevel button used as a toggle: while Selected it shows its back colour,
// and a block of that colour as large as the button as its icon.
#include "framework/ui/BevelButton.h"

class CustomBevelButton : public BevelButton
{
public:
    using BevelButton::BevelButton;
    QString typeName() const override { return QStringLiteral("CustomBevelButton"); }

    bool Selected() const { return HasBackColor(); }
    void SetSelected(bool value);

private:
    std::shared_ptr<Picture> pic;
};
