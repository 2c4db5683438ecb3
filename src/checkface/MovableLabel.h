#pragma once
// A caption of the check face: moved by an Option-drag within its margins,
// marked "Do not print" by its colour, and given another font, size and
// style in the label font picker, which a quick second click (131 to 499
// ms after the previous plain click) or the contextual menu opens.
#include "checkface/MovableElement.h"
#include "checkface/PrintedElement.h"
#include "framework/ui/Label.h"

class MovableLabel : public MovableElement<Label>, public PrintedElement
{
public:
    MovableLabel(::Window* host, const QString& name, int index = NoIndex);
    QString typeName() const override { return QStringLiteral("MovableLabel"); }

    bool Invisible() const { return mInvisible; }
    void SetInvisible(bool value);
    // The baseline at which the printer draws the caption: Top plus the
    // ascent of its font and size.
    int textTop() const;
    // The caption as the face shows it; the amount in words prints a line
    // instead on a check whose amount is 0, and nothing below 0.
    void PrintOn(CheckPrintContext& c) override;
    // Grows, keeping its left and top, so that its whole text shows and
    // prints at its font (a larger size picked); it never becomes smaller.
    // It grows into free room only: when the box its text needs would run
    // into another element of the face (the payee beside "Pay to:") or off
    // the check, it keeps its box and answers false, so that nothing ever
    // covers a part of it, on the face or on paper, and no element is moved
    // on the user's behalf. A caption that shows a long text smaller to fit
    // keeps its box.
    bool HoldText();
    // Time of the previous plain press, in milliseconds.
    double lastMouseDown = 0;

    // Whether a plain press `gap` milliseconds after the previous one opens
    // the font picker.
    static bool IsQuickSecondPress(double gap);

    void Event_Open() override;
    bool Event_MouseDown(int x, int y) override;
    void Event_MouseEnter() override;
    bool Event_ConstructContextualMenu(MenuItem& base, int x, int y) override;
    bool Event_ContextualMenuAction(MenuItem* hitItem) override;
    void Event_Close() override;

private:
    void OpenFontPicker();

    bool mInvisible = false;
};
