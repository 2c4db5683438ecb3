#pragma once
// A data field of the check face (date, number, payee, amount, memo):
// an Option-press both places the caret and starts the element's drag.
// The print flag and the field's colours change together only through the
// field's own menu.
#include "checkface/MovableElement.h"
#include "checkface/PrintedElement.h"
#include "framework/ui/TextField.h"

class MovingTextField : public MovableElement<TextField>, public PrintedElement
{
public:
    MovingTextField(::Window* host, const QString& name, int index = NoIndex);
    QString typeName() const override { return QStringLiteral("MovingTextField"); }

    bool Invisible = false;
    int textTop() const;
    // The field's text; on a check without an amount a line to write on
    // instead (the number always prints).
    void PrintOn(CheckPrintContext& c) override;

    bool Event_MouseDown(int x, int y) override;
    void Event_Open() override;
    bool Event_ContextualMenuAction(MenuItem* hitItem) override;
};
