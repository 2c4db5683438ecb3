/*
 * Composes French number words from a table of fixed forms, and joins dollars and cents into one
 * line. Words is the recursive core: above the table's forms it picks a scale by digit count,
 * spells the count before it and then the rest. FrenchAmountInWords rounds through WholeCents
 * first and sends the dollars and any cents through FrenchNumberInWords. The table is shared
 * state, filled by Words when it finds it empty.
 */
#include "text/FrenchNumbers.h"

#include "text/WholeCents.h"

#include <cmath>
#include <cstdint>

namespace FrenchNumbers {

std::array<QString, 101> FrenchWords;

void FillFrenchWords()
{
    const std::pair<int, const char*> words[] = {
        {1, "Un"}, {2, "Deux"}, {3, "Trois"}, {4, "Quatre"}, {5, "Cinq"}, {6, "Six"},
        {7, "Sept"}, {8, "Huit"}, {9, "Neuf"}, {10, "Dix"}, {11, "Onze"}, {12, "Douze"},
        {13, "Treize"}, {14, "Quatorze"}, {15, "Quinze"}, {16, "Seize"},
        {17, "Dix Sept"}, {18, "Dix Huit"}, {19, "Dix Neuf"}, {20, "Vingt"},
        {30, "Trente"}, {40, "Quarante"}, {50, "Cinquante"}, {60, "Soixante"},
        {70, "Soixante-Dix"}, {71, "Soixante-et-Onze"}, {72, "Soixante-Douze"},
        {73, "Soixante-Treize"}, {74, "Soixante-Quatorze"}, {75, "Soixante-Quinze"},
        {76, "Soixante-Seize"}, {77, "Soixante-Dix-Sept"}, {78, "Soixante-Dix-Huit"},
        {79, "Soixante-Dix-Neuf"}, {80, "Quatre-Vingt"}, {90, "Quatre-Vingt-Dix"},
        {91, "Quatre-Vingt-Onze"}, {92, "Quatre-Vingt-Douze"}, {93, "Quatre-Vingt-Treize"},
        {94, "Quatre-Vingt-Quatorze"}, {95, "Quatre-Vingt-Quinze"},
        {96, "Quatre-Vingt-Seize"}, {97, "Quatre-Vingt-Dix-Sept"},
        {98, "Quatre-Vingt-Dix-Huit"}, {99, "Quatre-Vingt-Dix-Neuf"}, {100, "Cent"}};
    for (const auto& [slot, word] : words)
        FrenchWords[slot] = QString::fromUtf8(word);
}

namespace {

QString Words(std::int64_t n);

// The count before a scale word, a blank, the scale word (plural above one),
// a blank, then the words of the rest.
QString Scaled(std::int64_t count, const char* one, const char* many, std::int64_t rest)
{
    return Words(count) + " " + (count == 1 ? one : many) + " " + Words(rest);
}

QString Words(std::int64_t n)
{
    // Slot 1 stands for the whole table: when it is empty, nothing has been filled yet.
    if (FrenchWords[1].isEmpty())
        FillFrenchWords();
    if (n <= 0)
        return {};
    // The seventies and nineties count on from ten in French, so they come whole from the table,
    // while 81 is composed as "Quatre-Vingt Un".
    if (n < 21 || (n > 69 && n < 81) || (n > 89 && n < 100))
        return FrenchWords[n];

    // The scale follows from the number of digits alone.
    const int digits = static_cast<int>(QString::number(n).size());
    switch (digits) {
    case 2:
        if (n % 10 == 0)
            return FrenchWords[n];
        return FrenchWords[n / 10 * 10] + " " + FrenchWords[n % 10];
    case 3: {
        // No "Un" goes before "Cent": 100 is "Cent", and 234 is "Deux Cent Trente Quatre".
        QString words = n / 100 > 1 ? FrenchWords[n / 100] + " " : QString();
        words += "Cent";
        if (n % 100 != 0)
            words += " " + Words(n % 100);
        return words;
    }
    case 4: case 5: case 6: {
        // "Mille" takes neither a count of one nor a plural, so it does not go through Scaled:
        // 2,001 gives "Deux Mille Un".
        const std::int64_t k = n / 1'000;
        QString words = k > 1 ? Words(k) + " " : QString();
        return words + "Mille " + Words(n % 1'000);
    }
    case 7: case 8: case 9:
        return Scaled(n / 1'000'000, "Million", "Millions", n % 1'000'000);
    case 10: case 11: case 12:
        return Scaled(n / 1'000'000'000, "Milliard", "Milliards", n % 1'000'000'000);
    case 13: case 14: case 15:
        return Scaled(n / 1'000'000'000'000, "Billiard", "Billiards", n % 1'000'000'000'000);
    default:
        return {};
    }
}

}

QString FrenchNumberInWords(double number)
{
    // Sixteen digits and more have no words.
    if (!(number >= 1.0) || number >= 1e15)
        return {};
    // The test above is written negated so that NaN fails it too; the cast then drops any
    // fraction.
    return Words(static_cast<std::int64_t>(number));
}

QString FrenchAmountInWords(double amount)
{
    const std::optional<double> cents = TextModule::WholeCents(amount);
    if (!cents)
        return {};
    const double x = *cents;
    const double whole = std::floor(x);
    QString centText = "00";
    if (x > whole) {
        // The cents are read as two digits of text, which avoids the inexact remainder of a
        // subtraction: 12.05 gives "05", then "Cinq".
        const QString fixed = QString::number(x, 'f', 2);
        centText = FrenchNumberInWords(fixed.right(2).toInt());
    }
    return FrenchNumberInWords(whole) + " Dollars et " + centText + " Cents";
}

}
