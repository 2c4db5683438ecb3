#pragma once
// The paragraph attributes a style may define, as an RTF stylesheet and the
// document model's styles both hold them: lengths in inches, alignment 1 left,
// 2 centre, 3 right, line spacing as a multiple of single spacing.
#include "rtf/Defined.h"

#include <cstdint>

struct ParagraphStyleAttributes
{
    Defined<double> afterSpace;
    Defined<int32_t> alignment;
    Defined<double> beforeSpace;
    Defined<double> firstIndent;
    Defined<double> leftMargin;
    Defined<double> lineSpacing;
    Defined<double> rightMargin;
};
