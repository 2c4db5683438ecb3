#pragma once
// The dollar box of a check face: the MICR font's box around the amount
// with its "$" (and on the personal face its own "Pay" before it), drawn
// by the face in the colours of its print flag.
#include "checkface/PicBox.h"

class DollarBox : public PicBox
{
public:
    using PicBox::PicBox;

    // The figure the face shows, in grey and black: the standard face's
    // "Pay" is a caption of its own (which prints as a caption) and its box
    // is one piece longer.
    void PrintOn(CheckPrintContext& c) override;
};
