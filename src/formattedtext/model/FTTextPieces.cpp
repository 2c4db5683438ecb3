#include "formattedtext/model/FTTextPieces.h"

#include <QChar>

namespace FTTextPieces {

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

} // namespace FTTextPieces
