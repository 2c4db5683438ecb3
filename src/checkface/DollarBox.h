#pragma once
// The dollar box of a check face: the MICR font's box around the amount
// with its "$" (and on the personal face its own "Pay" before it), drawn
// by the face in the colours of its print flag. It takes no picture: one
// dropped on it is refused with a message.
#include "checkface/PicBox.h"

class DollarBox : public PicBox
{
public:
    using PicBox::PicBox;

    // Where and how the figure is drawn: its top left corner (already
    // scaled), added to the origin of the surface, at the given scale.
    struct Figure
    {
        double left = 0;
        double top = 0;
        int originX = 0;
        int originY = 0;
        double scale = 1;
        bool personal = false;
        bool faded = false; // in the colour of what does not print
    };
    // The one drawing of the figure, on the screen and on the page: the
    // standard face's "Pay" is a caption of its own (which prints as a
    // caption) and its box is one piece longer.
    static void DrawFigure(Graphics& g, const Figure& f);

    // The figure the face shows, in grey and black.
    void PrintOn(CheckPrintContext& c) override;

    void Event_DropObject(DragItem& item, int action) override;
    // The print items only: the box holds no picture to remove.
    bool Event_ConstructContextualMenu(MenuItem& base, int x, int y) override;
};
