#pragma once

#include <QString>

#include <array>

namespace FrenchNumbers {

// The words of 1 to 20, 30 to 60, 70 to 99 and 100; the other slots stay
// empty because those numbers are composed. Filled on first use.
extern std::array<QString, 101> FrenchWords;

// Stores the words into FrenchWords.
void FillFrenchWords();

// French words of a whole number; empty for 0 and for 16 digits or more.
QString FrenchNumberInWords(double number);

// The amount-in-words line in French ("Un Dollars et 00 Cents").
// Negative amounts give empty text.
QString FrenchAmountInWords(double amount);

}
