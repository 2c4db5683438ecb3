#pragma once
// An editable combo box that takes only the keys of a number: digits,
// control keys and, when its flag allows, one decimal separator. Its
// owner sees every key first (OnKeyDown, True consumes it). Text that
// arrives other than by a key press is not filtered.
#include "framework/ui/ComboBox.h"

class cPMNumbersOnly : public ComboBox
{
public:
    using ComboBox::ComboBox;
    QString typeName() const override { return QStringLiteral("cPMNumbersOnly"); }

    bool bSeparatorIsComma = false;
    bool bSeparatorIsDot = false;
    // True when the text already holds a "," or a ".".
    bool CheckIfTwice() const;

    bool Event_KeyDown(const QString& key) override;
};
