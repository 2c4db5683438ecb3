#include "formattedtext/model/FTTextPieces.h"

#include <QChar>

namespace FTTextPieces {

namespace {
// A character that shaping joins to the one before it.
bool joins(char32_t c)
{
    switch (QChar::category(c)) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing: return true;
    default: return c == 0x200D; // zero-width joiner
    }
}
} // namespace

bool startsPiece(char32_t before, char32_t at, int pieceLength)
{
    if (at == U' ')
        return before == U' ' && pieceLength >= LongestPiece;
    if (before == U' ')
        return true;
    return pieceLength >= LongestPiece && !joins(at) && before != 0x200D;
}

} // namespace FTTextPieces
