#pragma once
// What one ModuleGlobals::PrintCheck call shares with its element printers:
// the surface, the check's origin on the page, the scales, the check's
// amount and position, and the texts kept for the letter printed with it.
#include "framework/core/TextFunctions.h"

#include <QString>

class Graphics;
class Window;

// The texts of the check's data fields and text blocks, as the face shows
// them, whether or not those elements print.
struct LetterTexts
{
    QString date;
    QString number;
    QString payee;
    QString amount;
    QString memo;
    QString blocks[3];
};

struct CheckPrintContext
{
    CheckPrintContext(Graphics& g, Window& check) : g(g), check(check) {}

    Graphics& g;
    Window& check;
    int OriginX = 0; // printer dots from the paper's corner
    int OriginY = 0;
    double LS = 0;   // dots per layout pixel
    double PS = 0;   // dots per point
    double amount = 0;
    int position = 0; // 0 top, 1 middle, 2 bottom, 3 three to a page
    LetterTexts kept;

    // The one conversion of the print road: the fraction dropped.
    static int Int(double v) { return ToInt32(v); }
    // A layout position on the page, and a layout length, in dots.
    int X(double left) const { return Int(left * LS + OriginX); }
    int Y(double top) const { return Int(top * LS + OriginY); }
    int Length(double layoutPixels) const { return Int(layoutPixels * LS); }
};
