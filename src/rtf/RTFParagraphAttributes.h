#pragma once
// The reader's current paragraph state. Lengths are twips as the RTF gives
// them; lineSpacing is in 240ths of single spacing.
#include "rtf/RTFUtilities.h"
#include "framework/core/Color.h"

#include <cstdint>
#include <vector>

struct RTFParagraphAttributes
{
    double afterspace = 0;
    RTFUtilities::RTFAlignment alignment = RTFUtilities::RTFAlignment::Left;
    Color backgroundColor = Color::RGB(255, 255, 255); // white: no background
    double beforeSpace = 0;
    double firstIndent = 0;
    double leftMargin = 0;
    double lineSpacing = 0; // 0 when none was given
    bool pageBreak = false;
    double rightMargin = 0;
    bool rightToLeft = false; // \rtlpar
    std::vector<int32_t> tabStops; // twips, in the order read

    // \pard: everything back to its default, the alignment to Undefined.
    void reset();
};
