#pragma once
// A pop-up menu whose text can also be typed. Change fires when a row is
// chosen and when the text changes.
#include "framework/ui/PopupMenu.h"

class ComboBox : public PopupMenu
{
public:
    ComboBox(::Window* host, const QString& name, int index = NoIndex);
    QString typeName() const override { return QStringLiteral("ComboBox"); }

    QString Text() const override;
    void SetText(const QString& value);
};
