#pragma once
// The widths of the stretches of a long run's text, each exactly what the
// measurer gives the stretch measured at once, in time that does not grow
// with the run: the run is cut into pieces as the measurer cuts text
// (FTTextPieces), and the sum of the pieces and joints before each piece is
// kept. Breaking a paragraph of some hundred thousand characters into lines
// asks for the width of the rest of the run at every line; measured anew,
// that would take time growing with the square of the paragraph's length.
#include "formattedtext/model/FTCodePoints.h"
#include "formattedtext/model/FTTextMeasurer.h"

#include <cstdint>
#include <vector>

class FTRunWidths
{
public:
    // Runs shorter than this are measured anew: their widths cost less
    // than the memory kept for them.
    static constexpr int LongRun = 1000;

    FTRunWidths(FTTextMeasurer& measurer, const FTTextFont& font, const FTCompactText& text);

    // The width of characters first through last (1-based, inclusive) of
    // the text measured with the same font.
    double width(FTTextMeasurer& measurer, const FTTextFont& font, const FTCompactText& text, int first,
                 int last) const;

private:
    // The piece holding a character (0-based).
    size_t pieceOf(int character) const;
    double pieceWidth(size_t piece) const { return before[piece + 1] - before[piece] - joints[piece]; }

    // Where each piece starts (0-based), then the text's length.
    std::vector<int32_t> starts;
    // The pieces and joints before each piece: the joint between a piece and
    // the one before it is counted with the piece.
    std::vector<double> before;
    // The joint at the start of each piece (0 for the first).
    std::vector<double> joints;
};
