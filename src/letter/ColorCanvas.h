#pragma once
// A colour swatch: shows one colour framed in black, lets the user pick
// another with the system colour picker, and raises ColorChange whenever
// its colour is set (by the picker or by SetColor, also to the same
// colour: an owner that shows colours must ignore its own settings).
#include "framework/ui/Canvas.h"

class ColorCanvas : public Canvas
{
public:
    using Canvas::Canvas;
    QString typeName() const override { return QStringLiteral("ColorCanvas"); }

    // The colour shown.
    Color c = Color::RGB(0, 0, 0);
    void SetColor(Color colour);

    std::function<void()> OnColorChange;

    void Event_Paint(Graphics& g) override;
    // Opens the picker; a cancelled picker changes nothing.
    bool Event_MouseDown(int x, int y) override;

private:
    void RaiseColorChange();
};
