#pragma once
// The surface a check face's elements print on (PrintedElement::PrintOn):
// the page's graphics, the check's origin on the page, the scales, the face
// being printed and the check it prints (its own, or a queued one), the
// check's position, and the texts kept for the letter printed with it.
#include "framework/core/TextFunctions.h"
#include "text/QueueRecord.h"

#include <QString>

class CheckFace;
class Graphics;
class RectControl;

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
    // The face printing the check it shows, with the bank numbers its MICR
    // line shows.
    CheckPrintContext(Graphics& g, const CheckFace& face);
    // The face printing another check (a queued one, the test page's).
    CheckPrintContext(Graphics& g, const CheckFace& face, const QueueRecord& record);

    Graphics& g;
    const CheckFace& face;
    QueueRecord record; // the check printed and its bank numbers
    Check check;        // the record's check
    bool faceCheck;     // the check printed is the one the face shows
    int OriginX = 0;  // printer dots from the paper's corner
    int OriginY = 0;
    double LS = 0;    // dots per layout pixel
    double PS = 0;    // dots per point
    int position = 0; // 0 top, 1 middle, 2 bottom, 3 three to a page
    LetterTexts kept;

    // The one conversion of the print road: the fraction dropped.
    static int Int(double v) { return ToInt32(v); }
    // A layout position on the page, and a layout length, in dots.
    int X(double left) const { return Int(left * LS + OriginX); }
    int Y(double top) const { return Int(top * LS + OriginY); }
    int Length(double layoutPixels) const { return Int(layoutPixels * LS); }
    // Sets the page's font to the element's at its size on the face times
    // the layout scale.
    void SetFont(const RectControl& element) const;
    // What an element prints: its text for the check printed when it
    // follows the check (CheckFace::CheckText), else its own.
    QString TextOf(const RectControl& element, const QString& own) const;
};
