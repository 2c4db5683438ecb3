#pragma once
// Where text is cut into the pieces that are measured once and remembered:
// a piece is a word with the blanks that follow it (and a word or a stretch
// of blanks longer than `LongestPiece` is cut again where no mark joins it
// to what comes before). A letter's words recur, so a remembered piece is met again
// and again, where whole stretches of text rarely are. Each joint between
// two pieces adds what shaping the two characters together adds to their
// widths apart (the kerning of the blank and the next word's first letter):
// the pieces' widths and the joints' then add up to the width of the whole
// stretch measured at once.
//
// Counts are in UTF-16 units, so that the model's code points and the
// framework's strings cut the same text at the same places.
#include "formattedtext/model/FTCodePoints.h"

#include <QStringView>

namespace FTTextPieces {

constexpr int LongestPiece = 200;

// A character that shaping joins to the one before it.
bool joins(char32_t c);

// Whether a piece starts at a character, given the character before it and
// the length in UTF-16 units of the piece that ends there. Asked of every
// character measured: inline.
inline bool startsPiece(char32_t before, char32_t at, int pieceLength)
{
    if (at == U' ')
        return before == U' ' && pieceLength >= LongestPiece;
    if (before == U' ')
        return true;
    return pieceLength >= LongestPiece && !joins(at) && before != 0x200D;
}

inline int units(char32_t c)
{
    return c > 0xFFFF ? 2 : 1;
}

// Cuts a text into its pieces, one after another, each with the two
// characters of the joint that follows it.
class Cutter
{
public:
    struct Cut
    {
        QStringView piece;
        // Followed by the joint of `before` (its last character) and `at`
        // (the next piece's first); the text's last piece is not.
        bool joined = false;
        char32_t before = 0, at = 0;
    };

    explicit Cutter(QStringView text) : text(text) {}

    // The next piece; false past the last.
    bool next(Cut& cut)
    {
        const qsizetype n = text.size();
        while (i < n) {
            const char32_t c = FTCodePoints::characterAt(text, i);
            const bool starts = i > pieceStart && startsPiece(before, c, int(i - pieceStart));
            if (starts)
                cut = Cut{text.mid(pieceStart, i - pieceStart), true, before, c};
            const qsizetype at = i;
            before = c;
            i += units(c);
            if (starts) {
                pieceStart = at;
                return true;
            }
        }
        if (n <= pieceStart)
            return false;
        cut = Cut{text.mid(pieceStart)};
        pieceStart = n;
        return true;
    }

private:
    QStringView text;
    qsizetype i = 0, pieceStart = 0;
    char32_t before = 0;
};

} // namespace FTTextPieces
