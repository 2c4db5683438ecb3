#include "register/AmountText.h"

#include <gtest/gtest.h>

TEST(AmountText, ValueDropsSeparatorsAndReadsTheLeadingNumber)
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
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(AmountText::Value(QString::fromUtf16(c.text)), c.value) << QString::fromUtf16(c.text).toStdString();
}

TEST(AmountText, PatternsShowTheSignAndTwoDecimals)
{
    const struct { double value; const char* signedText; const char* plainText; } cases[] = {
        {12.5, "+12.50", "12.50"},
        {-7, "-7.00", "-7.00"},
        {0, "+.00", ".00"},
        {1234.5, "+1234.50", "1234.50"},
        {123456.789, "+123456.79", "123456.79"},
        {-1234.56, "-1234.56", "-1234.56"},
        {0.5, "+.50", ".50"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AmountText::Signed(c.value), QString::fromLatin1(c.signedText)) << c.value;
        EXPECT_EQ(AmountText::Plain(c.value), QString::fromLatin1(c.plainText)) << c.value;
    }
}
