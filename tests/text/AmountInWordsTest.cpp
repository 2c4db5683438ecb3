// The amount-in-words line of the check, in English and in French.
#include "text/AmountInWords.h"
#include "text/FrenchNumbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// One row of a table: the amount and the whole line it must give, compared character by character.
struct AmountCase
{
    double amount;
    const char* text;
};

class AmountInWordsTest : public ::testing::Test
{
protected:
    const QString English = QStringLiteral("EN");
    const QString French = QStringLiteral("FR");
};

// Two-decimal amounts as the amount field gives them (its text read as a number).
double Amount(long long dollars, int cents)
{
    // Parsing the text gives the double nearest to the written amount, where adding cents / 100.0
    // to the dollars rounds twice and may land beside it. The padding to two digits matters:
    // Amount(7, 5) reads 7.05, while 7.5 would mean fifty cents.
    return QStringLiteral("%1.%2").arg(dollars).arg(cents, 2, 10, QChar('0')).toDouble();
}

// A scale word such as Hundred or Million brings its own trailing blank, so a round amount has two
// blanks before Dollars: 100 has them, 101 does not. An amount below one dollar starts with a
// blank.
TEST_F(AmountInWordsTest, EnglishTextsAreExactBlanksIncluded)
{
    // Four-digit groups are read in hundreds unless the hundreds digit is zero: 1100 is Eleven
    // Hundred, but 3050 is Three Thousand Fifty. From 10000 on, the thousands are read apart.
    // Million and Billion take a plural, Hundred and Thousand do not. At 1000000000000 the dollar
    // words are gone and just the cents remain, so 999999999999 is the last whole amount with
    // words.
    const AmountCase cases[] = {
        {0, " Zero Dollar and No Cent"},
        {0.01, " Zero Dollar and One Cent"},
        {0.29, " Zero Dollar and Twenty Nine Cents"},
        {0.5, " Zero Dollar and Fifty Cents"},
        {1, "One Dollar and No Cent"},
        {1.5, "One Dollar and Fifty Cents"},
        {2, "Two Dollars and No Cent"},
        {15, "Fifteen Dollars and No Cent"},
        {20, "Twenty Dollars and No Cent"},
        {40, "Forty Dollars and No Cent"},
        {99.99, "Ninety Nine Dollars and Ninety Nine Cents"},
        {100, "One Hundred  Dollars and No Cent"},
        {101, "One Hundred One Dollars and No Cent"},
        {1000, "One Thousand  Dollars and No Cent"},
        {1050, "One Thousand Fifty Dollars and No Cent"},
        {1100, "Eleven Hundred  Dollars and No Cent"},
        {1234.56, "Twelve Hundred Thirty Four Dollars and Fifty Six Cents"},
        {2100, "Twenty One Hundred  Dollars and No Cent"},
        {3050, "Three Thousand Fifty Dollars and No Cent"},
        {9999.99, "Ninety Nine Hundred Ninety Nine Dollars and Ninety Nine Cents"},
        {10000, "Ten Thousand  Dollars and No Cent"},
        {12345, "Twelve Thousand Three Hundred Forty Five Dollars and No Cent"},
        {100000, "One Hundred  Thousand  Dollars and No Cent"},
        {1000000, "One Million  Dollars and No Cent"},
        {2000000, "Two Millions  Dollars and No Cent"},
        {1001000, "One Million One Thousand  Dollars and No Cent"},
        {5002500, "Five Millions Twenty Five Hundred  Dollars and No Cent"},
        {2000000000, "Two Billions  Dollars and No Cent"},
        {999999999999, "Nine Hundred Ninety Nine Billions Nine Hundred Ninety Nine Millions Nine Hundred Ninety Nine Thousand Nine Hundred Ninety Nine Dollars and No Cent"},
        {1000000000000, "and No Cent"},
        // Beyond the list: the other hundreds forms and the singular scales.
        {2000, "Two Thousand  Dollars and No Cent"},
        {9000, "Nine Thousand  Dollars and No Cent"},
        {1999, "Nineteen Hundred Ninety Nine Dollars and No Cent"},
        {1000000000, "One Billion  Dollars and No Cent"},
        {21000, "Twenty One Thousand  Dollars and No Cent"},
        {3.02, "Three Dollars and Two Cents"},
    };
    for (const AmountCase& c : cases)
        EXPECT_EQ(TextModule::AmountInWords(c.amount, English), QString::fromUtf8(c.text)) << c.amount;
}

// Cutting off the fraction would fail here: 0.29 * 100 gives 28.999999999999996 as a double, which
// would become twenty-eight cents. Near the largest amount, neighbouring doubles are 1/8192 apart,
// far less than a cent, so the cents can still be told apart.
TEST_F(AmountInWordsTest, EveryTwoDecimalAmountGetsItsExactCents)
{
    // The binary form of x.yz lies a little above or below it; the cents
    // must come out right all the same, up to the largest amount written.
    for (long long dollars : {0LL, 1LL, 7LL, 1234LL, 65535LL, 999999LL, 123456789LL, 999999999999LL}) {
        for (int cents = 0; cents < 100; ++cents) {
            const QString words = TextModule::AmountInWords(Amount(dollars, cents), English);
            // NumberInWords gives no text for zero, so the word No has to be supplied here.
            const QString centWords = cents == 0 ? QStringLiteral("No")
                                                 : TextModule::NumberInWords(cents);
            // The leading "and " ties the comparison to the whole cents part: without it, Five
            // Cents would also match the end of Twenty Five Cents. Zero takes the singular, as one
            // does.
            const QString expected = "and " + centWords + (cents > 1 ? " Cents" : " Cent");
            EXPECT_TRUE(words.endsWith(expected)) << dollars << "." << cents << ": " << words.toStdString();
            // Zero dollars is left out because every string starts with an empty one, so the check
            // would prove nothing.
            if (dollars >= 1) {
                EXPECT_TRUE(words.startsWith(TextModule::NumberInWords(double(dollars))))
                    << words.toStdString();
            }
        }
    }
}

// Zero has no words of its own, which leaves the choice between Zero for dollars and No for cents
// to the amount line. The blank after Hundred is the one that shows up doubled before Dollars.
TEST_F(AmountInWordsTest, NumberInWordsOfZeroIsEmpty)
{
    EXPECT_EQ(TextModule::NumberInWords(0), QString());
    EXPECT_EQ(TextModule::NumberInWords(20), QStringLiteral("Twenty"));
    EXPECT_EQ(TextModule::NumberInWords(100), QStringLiteral("One Hundred "));
}

TEST_F(AmountInWordsTest, NegativeAndUndefinedAmountsHaveNoWords)
{
    // NaN needs its own case, since each ordering comparison with it is false and a plain test for
    // amounts below zero would let it through. The smallest negative here is a whole cent; -0.004
    // rounds to zero and does get words, as the next test shows.
    for (double amount : {-0.01, -1.0, -1234.56, -1e12, std::numeric_limits<double>::quiet_NaN(),
                          std::numeric_limits<double>::infinity(),
                          -std::numeric_limits<double>::infinity()}) {
        EXPECT_EQ(TextModule::AmountInWords(amount, English), QString()) << amount;
        EXPECT_EQ(FrenchNumbers::FrenchAmountInWords(amount), QString()) << amount;
    }
}

// Rounding has to come before the split into dollars and cents, so that it can carry: 12.996 is
// 1300 cents, thus thirteen dollars, where rounding the cents alone would leave twelve dollars and
// 100 cents.
TEST_F(AmountInWordsTest, MoreDecimalsAreRoundedToWholeCentsFirst)
{
    const AmountCase cases[] = {
        {12.346, "Twelve Dollars and Thirty Five Cents"},
        {12.993, "Twelve Dollars and Ninety Nine Cents"},
        {12.996, "Thirteen Dollars and No Cent"},
        {12.001, "Twelve Dollars and No Cent"},
        {29.996, "Thirty Dollars and No Cent"},
        {0.004, " Zero Dollar and No Cent"},
        {-0.004, " Zero Dollar and No Cent"},
        {0.999, "One Dollar and No Cent"},
    };
    for (const AmountCase& c : cases)
        EXPECT_EQ(TextModule::AmountInWords(c.amount, English), QString::fromUtf8(c.text)) << c.amount;

    // The French line rounds the same way: 5.999 becomes 600 cents and carries to six dollars, and
    // 5.046 becomes 505 cents, five dollars and five cents.
    EXPECT_EQ(TextModule::AmountInWords(5.999, French), QStringLiteral("Six Dollars et 00 Cents"));
    EXPECT_EQ(TextModule::AmountInWords(5.004, French), QStringLiteral("Cinq Dollars et 00 Cents"));
    EXPECT_EQ(TextModule::AmountInWords(5.046, French), QStringLiteral("Cinq Dollars et Cinq Cents"));
}

// The French line differs from the English in more than its words. Dollars and Cents stay plural
// even after Un, zero dollars leaves just a blank, and zero cents are the digits 00. Cent brings
// no trailing blank, while Mille and the larger scales do: 100 has one blank before Dollars, 1000
// has two.
TEST_F(AmountInWordsTest, FrenchTextsAreExactBlanksIncluded)
{
    // Mille stands without Un, unlike Million and the scales above it. The words reach one scale
    // further than in English: 999999999999999 is still written out, and at 1000000000000000 the
    // number is gone.
    const AmountCase cases[] = {
        {0, " Dollars et 00 Cents"},
        {0.05, " Dollars et Cinq Cents"},
        {0.5, " Dollars et Cinquante Cents"},
        {1, "Un Dollars et 00 Cents"},
        {1.01, "Un Dollars et Un Cents"},
        {17, "Dix Sept Dollars et 00 Cents"},
        {21, "Vingt Un Dollars et 00 Cents"},
        {69, "Soixante Neuf Dollars et 00 Cents"},
        {71, "Soixante-et-Onze Dollars et 00 Cents"},
        {80, "Quatre-Vingt Dollars et 00 Cents"},
        {81, "Quatre-Vingt Un Dollars et 00 Cents"},
        {99, "Quatre-Vingt-Dix-Neuf Dollars et 00 Cents"},
        {100, "Cent Dollars et 00 Cents"},
        {180, "Cent Quatre-Vingt Dollars et 00 Cents"},
        {250, "Deux Cent Cinquante Dollars et 00 Cents"},
        {1000, "Mille  Dollars et 00 Cents"},
        {1001, "Mille Un Dollars et 00 Cents"},
        {1234.56, "Mille Deux Cent Trente Quatre Dollars et Cinquante Six Cents"},
        {2000, "Deux Mille  Dollars et 00 Cents"},
        {1000000, "Un Million  Dollars et 00 Cents"},
        {2500000, "Deux Millions Cinq Cent Mille  Dollars et 00 Cents"},
        {1000000000, "Un Milliard  Dollars et 00 Cents"},
        {2000000000, "Deux Milliards  Dollars et 00 Cents"},
        {1000000000000, "Un Billiard  Dollars et 00 Cents"},
        {1000000000000000, " Dollars et 00 Cents"},
        // Beyond the list.
        {21000, "Vingt Un Mille  Dollars et 00 Cents"},
        {101, "Cent Un Dollars et 00 Cents"},
        {205.07, "Deux Cent Cinq Dollars et Sept Cents"},
        {999999999999999, "Neuf Cent Quatre-Vingt-Dix-Neuf Billiards Neuf Cent Quatre-Vingt-Dix-Neuf "
                          "Milliards Neuf Cent Quatre-Vingt-Dix-Neuf Millions Neuf Cent "
                          "Quatre-Vingt-Dix-Neuf Mille Neuf Cent Quatre-Vingt-Dix-Neuf "
                          "Dollars et 00 Cents"},
    };
    for (const AmountCase& c : cases) {
        EXPECT_EQ(FrenchNumbers::FrenchAmountInWords(c.amount), QString::fromUtf8(c.text)) << c.amount;
        // French, in any case, hands the whole line to the French writer.
        EXPECT_EQ(TextModule::AmountInWords(c.amount, French), QString::fromUtf8(c.text)) << c.amount;
        EXPECT_EQ(TextModule::AmountInWords(c.amount, QStringLiteral("fr")), QString::fromUtf8(c.text))
            << c.amount;
    }
}

TEST_F(AmountInWordsTest, FrenchCentsComeFromTheTwoDecimals)
{
    for (long long dollars : {0LL, 3LL, 1234LL, 987654321LL}) {
        // Starts at 1 because zero cents are written as 00 and not in words.
        for (int cents = 1; cents < 100; ++cents) {
            const QString expected = " Dollars et " + FrenchNumbers::FrenchNumberInWords(cents) + " Cents";
            EXPECT_TRUE(FrenchNumbers::FrenchAmountInWords(Amount(dollars, cents)).endsWith(expected))
                << dollars << "." << cents;
        }
    }
}

TEST_F(AmountInWordsTest, FrenchWordsTableHoldsOnlyTheUncomposedNumbers)
{
    // Filled here, so that the test does not depend on another one having used the table before.
    FrenchNumbers::FillFrenchWords();
    int filled = 0;
    for (const QString& word : FrenchNumbers::FrenchWords)
        filled += word.isEmpty() ? 0 : 1;
    // Pins the number of entries: one lost, or one added for a number that is put together from
    // others, changes the count.
    EXPECT_EQ(filled, 46);
    EXPECT_TRUE(FrenchNumbers::FrenchWords[0].isEmpty());
    // The index is the number itself, and 25 has no entry because it is composed from smaller
    // ones.
    EXPECT_TRUE(FrenchNumbers::FrenchWords[25].isEmpty());
    EXPECT_EQ(FrenchNumbers::FrenchWords[100], QStringLiteral("Cent"));
}

} // namespace
