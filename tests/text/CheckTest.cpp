// The check as a value: the one reading of an amount's text, and the
// amount and number as the check's users take them.
#include "text/Check.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Check, AmountValueDropsSeparatorsAndReadsTheLeadingNumber)
{
    const struct { const char16_t* text; double value; } cases[] = {
        {u"12.5", 12.5},
        {u"-7", -7},
        {u"abc", 0},
        {u"", 0},
        {u"-1,234.56", -1234.56},
        {u"-1\u201A234.56", -1234.56},   // a comma as the register file stores it
        {u"-1 234.56", -1234.56},        // a comma as the backup writes it
        {u"+1000.00", 1000},
        {u"12.50 dollars", 12.5},
        {u".75", 0.75},
        // Reading stops at the first character that cannot continue a
        // sign, digits and one point: a letter slipped in never scales
        // the amount, nor reads it in another base.
        {u"1e5", 1},
        {u"1E5", 1},
        {u"2.5e-3", 2.5},
        {u"12.3.4", 12.3},
        {u"&h10", 0},
        {u"+.5", 0.5},
        {u"+-5", 0},
        {u"-", 0},
        {u".", 0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(Check::AmountValue(QString::fromUtf16(c.text)), c.value) << QString::fromUtf16(c.text).toStdString();
}

// Every reader of a face's amount reads these cents: the print (figures or
// writing lines), the words, Return in the memo, the print commands, the
// register and the print queue. The figures once read by stopping at the
// first comma ("1,234.50" had an amount of 1) read here as the words read them.
TEST(Check, AmountCentsIsTheAmountEveryUseReads)
{
    const std::string huge(400, '9');
    const struct { const char* text; qint64 cents; } cases[] = {
        {"1,234.50", 123450},
        {"1 234.50", 123450},
        {"1234.5", 123450},
        {"12.346", 1235},       // more decimals: the nearest cent
        {"0.004", 0},           // less than a cent is no amount
        {"-5", -500},
        {"", 0},
        {"abc", 0},
        {"9999999999999.99", 999999999999999},
        {"10000000000000", 0},  // beyond what a check carries
        {"1e5", 100},           // the letter ends the number
        {huge.c_str(), 0},      // not finite
    };
    for (const auto& c : cases)
        EXPECT_EQ(Check::AmountCents(QString::fromLatin1(c.text)), c.cents) << c.text;
}

TEST(Check, TheAmountShowsAsItsFieldAndTheNumberReadsItsDigits)
{
    const struct { qint64 cents; const char* text; } amounts[] = {
        {123450, "1,234.50"}, {5, ".05"}, {0, ".00"}, {100000000, "1,000,000.00"}};
    for (const auto& a : amounts) {
        Check check;
        check.cents = a.cents;
        EXPECT_EQ(check.AmountText(), QString::fromLatin1(a.text)) << a.cents;
        EXPECT_DOUBLE_EQ(check.Amount(), a.cents / 100.0);
    }
    const struct { const char* text; qint64 number; } numbers[] = {{"1045", 1045}, {"007", 7}, {"", 0}, {"12a", 12}};
    for (const auto& n : numbers) {
        Check check;
        check.number = QString::fromLatin1(n.text);
        EXPECT_EQ(check.NumberValue(), n.number) << n.text;
    }
}

} // namespace
