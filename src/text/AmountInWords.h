#pragma once

#include <QString>

namespace ModuleGlobals {

// The amount-in-words line of a check: English check style, or French when
// the interface language is French. Negative amounts give empty text.
QString AmountInWords(double amount);

// English words of a whole number from 0 to 999,999,999,999 in check style
// ("Twelve Hundred Thirty Four"); empty for 0.
QString NumberInWords(double number);

}
