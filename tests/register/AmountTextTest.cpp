/*
 * Checks that AmountText::Signed gives every tried amount a sign, zero included, rounds to two
 * decimals and writes no zero before the point.
 */
#include "register/AmountText.h"

#include <gtest/gtest.h>

TEST(AmountText, ThePatternShowsTheSignAndTwoDecimals)
{
    const struct { double value; const char* text; } cases[] = {
        {12.5, "+12.50"},
        {-7, "-7.00"},
        {0, "+.00"},
        {1234.5, "+1234.50"},
        {123456.789, "+123456.79"},
        {-1234.56, "-1234.56"},
        {0.5, "+.50"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AmountText::Signed(c.value), QString::fromLatin1(c.text)) << c.value;
}
