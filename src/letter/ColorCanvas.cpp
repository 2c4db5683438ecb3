/*
 * Paints a framed swatch of one colour and changes it through SetColor or the picker a press
 * opens, both reporting through OnColorChange.
 */
#include "letter/ColorCanvas.h"

#include "framework/app/Dialogs.h"
#include "framework/gfx/Graphics.h"

void ColorCanvas::SetColor(Color colour)
{
    c = colour;
    // c is already set here, so the handler reads the new colour.
    RaiseColorChange();
    Invalidate(true);
}

void ColorCanvas::RaiseColorChange()
{
    if (OnColorChange)
        OnColorChange();
}

void ColorCanvas::Event_Paint(Graphics& g)
{
    g.SetForeColor(c);
    g.FillRect(0, 0, Width(), Height());
    g.SetPenWidth(2);
    g.SetPenHeight(2);
    // Drawn after the fill, which would otherwise cover the frame.
    g.SetForeColor(Color::RGB(0, 0, 0));
    g.DrawRect(0, 0, Width(), Height());
    Canvas::Event_Paint(g);
}

bool ColorCanvas::Event_MouseDown(int x, int y)
{
    (void)x;
    (void)y;
    Color chosen = c;
    if (SelectColor(chosen, QStringLiteral("Select a Color"))) {
        c = chosen;
        RaiseColorChange();
    }
    Invalidate(true);
    return true;
}
