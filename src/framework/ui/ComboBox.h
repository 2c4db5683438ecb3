#pragma once
// A pop-up menu whose text can also be typed. Change fires when a row is
// chosen (ListIndex changes); TextChanged whenever the text changes, typed,
// chosen or set by code (not for a text set to itself).
#include "framework/ui/PopupMenu.h"

class ComboBox : public PopupMenu
{
public:
    ComboBox(::Window* host, const QString& name, int index = NoIndex);
    QString typeName() const override { return QStringLiteral("ComboBox"); }

    QString Text() const override;
    void SetText(const QString& value);

    // Typing no longer completes the text from the rows (it does by default).
    void DisableAutoComplete();

    virtual void Event_TextChanged();
    std::function<void()> OnTextChanged;

    void CopyFrom(const RectControl& design) override;
};
