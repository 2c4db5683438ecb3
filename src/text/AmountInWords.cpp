/*
 * Spells a check amount in words, in English here or through FrenchNumbers when the language is
 * "FR" in any letter case. AmountInWords splits the value from WholeCents into dollars and cents
 * and sends both through NumberInWords to the recursive Words. For 1234.56 the result is "Twelve
 * Hundred Thirty Four Dollars and Fifty Six Cents".
 */
#include "text/AmountInWords.h"

#include "text/FrenchNumbers.h"
#include "text/WholeCents.h"

#include <array>
#include <cmath>
#include <cstdint>

namespace TextModule {

namespace {

const std::array<const char*, 21> kUnits = {
    "", "One", "Two", "Three", "Four", "Five", "Six", "Seven", "Eight", "Nine", "Ten",
    "Eleven", "Twelve", "Thirteen", "Fourteen", "Fifteen", "Sixteen", "Seventeen",
    "Eighteen", "Nineteen", "Twenty"};

const std::array<const char*, 10> kTens = {
    "", "", "Twenty", "Thirty", "Forty", "Fifty", "Sixty", "Seventy", "Eighty", "Ninety"};

// Takes the largest group off n, adds its words and goes on with the remainder; the number of
// billions, millions or thousands is itself spelled by a recursive call. Zero gives an empty text.
QString Words(std::int64_t n)
{
    QString words;
    if (n > 999'999'999) {
        const std::int64_t k = n / 1'000'000'000;
        n %= 1'000'000'000;
        words += Words(k) + (k > 1 ? " Billions " : " Billion ");
    }
    if (n > 999'999) {
        const std::int64_t k = n / 1'000'000;
        n %= 1'000'000;
        words += Words(k) + (k > 1 ? " Millions " : " Million ");
    }
    // Checks say 1,000 to 9,999 in hundreds ("Twelve Hundred"), so the
    // thousands only start at 10,000.
    if (n > 9'999) {
        const std::int64_t k = n / 1'000;
        n %= 1'000;
        words += Words(k) + " Thousand ";
    }
    if (n > 99) {
        const std::int64_t h = n / 100;
        n %= 100;
        // h runs from 1 to 99 here. Full tens are thousands: 3,000 gives h = 30 and "Three
        // Thousand", while 2,500 gives h = 25 and "Twenty Five Hundred".
        if (h % 10 == 0 && h >= 10)
            words += QString(kUnits[h / 10]) + " Thousand ";
        else if (h < 20)
            words += QString(kUnits[h]) + " Hundred ";
        else
            words += QString(kTens[h / 10]) + " " + kUnits[h % 10] + " Hundred ";
    }
    if (n >= 1 && n <= 20) {
        words += kUnits[n];
    } else if (n > 20) {
        words += kTens[n / 10];
        if (n % 10 != 0)
            words += QString(" ") + kUnits[n % 10];
    }
    return words;
}

}

QString NumberInWords(double number)
{
    // The negated comparison refuses NaN as well as numbers below 1.
    if (!(number >= 1.0) || number >= 1e15)
        return {};
    return Words(static_cast<std::int64_t>(number));
}

QString AmountInWords(double amount, const QString& language)
{
    const std::optional<double> cents = WholeCents(amount);
    if (!cents)
        return {};
    if (language.compare(QLatin1String("FR"), Qt::CaseInsensitive) == 0)
        return FrenchNumbers::FrenchAmountInWords(*cents);

    // Despite the name cents, the value is in dollars, with the cents as its fraction.
    const double x = *cents;
    const double dollars = std::trunc(x);
    // The 0.009 absorbs the binary error of x - dollars (0.29 is held as
    // 0.28999...), so that every two-decimal amount gives its exact cents.
    const int e = static_cast<int>((x - dollars + 0.009) * 100.0);

    // NumberInWords gives an empty text for 0, so 5.00 ends in "and No Cent".
    QString centWords = NumberInWords(e);
    if (centWords.isEmpty())
        centWords = "No";
    QString centsPart = "and " + centWords + (e > 1 ? " Cents" : " Cent");

    if (dollars == 0.0)
        return " Zero Dollar " + centsPart;
    if (dollars >= 1e12)
        return centsPart;
    return NumberInWords(dollars) + (dollars > 1.0 ? " Dollars " : " Dollar ") + centsPart;
}

}
