#pragma once
// A data field of the check face (date, number, payee, amount, memo):
// an Option-press both places the caret and starts the element's drag.
// The print flag shows in the field's colours: they change with it, by its
// menu or by a layout applied.
#include "checkface/MovableElement.h"
#include "checkface/PrintedElement.h"
#include "framework/ui/TextField.h"

class MovingTextField : public MovableElement<TextField>, public PrintedElement
{
public:
    MovingTextField(::Window* host, const QString& name, int index = NoIndex);
    QString typeName() const override { return QStringLiteral("MovingTextField"); }

    bool Invisible() const { return invisible; }
    // Sets the print flag and the colours that show it.
    void SetInvisible(bool value);
    // Where the field shows its text on the face: the left end of its line
    // and its baseline.
    int textLeft() const;
    int textTop() const;
    // The field's text; on a check without an amount a line to write on
    // instead (the number always prints).
    void PrintOn(CheckPrintContext& c) override;

    bool Event_MouseDown(int x, int y) override;
    void Event_Open() override;
    bool Event_ContextualMenuAction(MenuItem* hitItem) override;

private:
    bool invisible = false;
};
