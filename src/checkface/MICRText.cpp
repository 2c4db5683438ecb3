#include "checkface/MICRText.h"

#include <QList>

namespace CheckFaceModule {

qint64 MICRCheckNumber = 1;

namespace {

constexpr char32_t Replacement = 0xFFFD;

char32_t MICRCodePoint(char32_t c)
{
    if (c == U' ')
        return c;
    // A typed dash is the E-13B dash, the symbol "D" stands for; by the
    // rule below it would land on the amount symbol.
    if (c == U'-')
        return U'D' + 177;
    // The symbol letters are matched without regard to case, so a lower-case
    // letter takes the symbol rule with its own code.
    if ((c >= U'A' && c <= U'D') || (c >= U'a' && c <= U'd'))
        return c + 177;
    const char32_t moved = c + 198;
    if ((moved >= 0xD800 && moved <= 0xDFFF) || moved > 0x10FFFF)
        return Replacement;
    return moved;
}

} // namespace

QString MICRText(const QString& s)
{
    QString result;
    result.reserve(s.size());
    // toUcs4 reads a lone surrogate as U+FFFD, so each character is one
    // code point here.
    for (const uint c : s.toUcs4()) {
        const char32_t micr = MICRCodePoint(char32_t(c));
        result.append(QString::fromUcs4(&micr, 1));
    }
    return result;
}

} // namespace CheckFaceModule
