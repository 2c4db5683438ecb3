/*
 * Answers the width of a stretch from running sums, so that at most the two pieces cut by its ends
 * are measured again. The constructor walks the text once to fill starts, joints and before in
 * step; width() finds the end pieces with pieceOf() and adds what lies between.
 */
#include "formattedtext/model/FTRunWidths.h"

#include "formattedtext/model/FTTextPieces.h"

#include <algorithm>

namespace {
QString character(char32_t c)
{
    return QString::fromUcs4(&c, 1);
}
} // namespace

FTRunWidths::FTRunWidths(FTTextMeasurer& measurer, const FTTextFont& font, const FTCompactText& text)
{
    const int n = int(text.size());
    auto addPiece = [&](int start, int end, double joint) {
        starts.push_back(start);
        joints.push_back(joint);
        before.push_back(before.back() + joint + measurer.width(font, text.mid(start + 1, end)));
    };
    before.push_back(0);
    int pieceStart = 0, pieceUnits = 0;
    double joint = 0;
    for (int i = 0; i < n; ++i) {
        const char32_t c = text[size_t(i)];
        if (i > pieceStart && FTTextPieces::startsPiece(text[size_t(i) - 1], c, pieceUnits)) {
            addPiece(pieceStart, i, joint);
            const char32_t b = text[size_t(i) - 1];
            // What the two characters measured together add to them apart.
            joint = measurer.width(font, character(b) + character(c)) - measurer.width(font, character(b))
                - measurer.width(font, character(c));
            pieceStart = i;
            pieceUnits = 0;
        }
        pieceUnits += FTTextPieces::units(c);
    }
    if (n > pieceStart)
        addPiece(pieceStart, n, joint);
    // This closing entry gives the last piece an end, so starts[piece + 1] can be read for every
    // piece.
    starts.push_back(n);
}

size_t FTRunWidths::pieceOf(int character) const
{
    // The closing entry is left out of the search. With starts {0, 4, 9}, character 4 gives piece
    // 1 and character 3 piece 0.
    return size_t(std::upper_bound(starts.begin(), starts.end() - 1, character) - starts.begin()) - 1;
}

double FTRunWidths::width(FTTextMeasurer& measurer, const FTTextFont& font, const FTCompactText& text, int first,
                          int last) const
{
    const int a = std::max(first, 1) - 1, b = std::min(last, starts.back()); // characters [a, b)
    if (b <= a)
        return 0;
    const size_t pa = pieceOf(a), pb = pieceOf(b - 1);
    if (pa == pb)
        return a == starts[pa] && b == starts[pa + 1] ? pieceWidth(pa) : measurer.width(font, text.mid(a + 1, b));
    const double head = a == starts[pa] ? pieceWidth(pa) : measurer.width(font, text.mid(a + 1, starts[pa + 1]));
    const double tail = b == starts[pb + 1] ? pieceWidth(pb) : measurer.width(font, text.mid(starts[pb] + 1, b));
    // The difference covers the pieces strictly between, with their joints; the joint before the
    // tail is not in it and is added here.
    return head + (before[pb] - before[pa + 1]) + joints[pb] + tail;
}
