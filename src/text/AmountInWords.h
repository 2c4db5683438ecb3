#pragma once

#include <QString>

namespace TextModule {

// The amount-in-words line of a check: French when the language is "FR"
// (in any case), English check style otherwise. Negative amounts give
// empty text.
QString AmountInWords(double amount, const QString& language);

// English words of a whole number from 0 to 999,999,999,999 in check style
// ("Twelve Hundred Thirty Four"); empty for 0.
QString NumberInWords(double number);

}
