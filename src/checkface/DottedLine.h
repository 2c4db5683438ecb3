#pragma once
// A dashed cutting line, horizontal when the canvas is wider than tall,
// otherwise vertical, along the canvas's top or left edge. Dashes and gaps
// are DotLength pixels long; they take the drawing's current colour.
#include "checkface/PrintedElement.h"
#include "framework/ui/Canvas.h"

class DottedLine : public Canvas, public PrintedElement
{
public:
    using Canvas::Canvas;
    QString typeName() const override { return QStringLiteral("DottedLine"); }

    int DotLength = 1;
    // Set by the owners (grey on screen, black before printing); the
    // drawing does not read it.
    Color ForeColor = Color::RGB(0, 0, 0);

    void Event_Paint(Graphics& g) override;
    // Dashes from the check's edge through the line's end, when the
    // preferences ask for the cutting line or for the test print.
    void PrintOn(CheckPrintContext& c) override;

    // Where the dashes start along a line of the given length.
    static std::vector<int> DashStarts(int length, int dotLength);
};
