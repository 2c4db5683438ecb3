/*
 * Checks how doubles become integers and text: cut, rounded, or written so that reading them back
 * gives the same value.
 */
#include "formattedtext/model/FTNumeric.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

TEST(FTNumeric, ToInt32TruncatesAndSaturates)
{
    struct Case { double in; int32_t out; };
    // Values out of range stop at the nearest limit and NaN gives 0, where a plain cast would be
    // undefined.
    const Case cases[] = {
        {2.9, 2}, {-2.9, -2}, {0.0, 0}, {1e20, std::numeric_limits<int32_t>::max()},
        {-1e20, std::numeric_limits<int32_t>::min()}, {std::nan(""), 0},
        {std::numeric_limits<double>::infinity(), std::numeric_limits<int32_t>::max()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FTNumeric::toInt32(c.in), c.out) << c.in;
}

TEST(FTNumeric, RoundsHalvesAwayFromZero)
{
    EXPECT_EQ(FTNumeric::round(2.5), 3);
    EXPECT_EQ(FTNumeric::round(-2.5), -3);
    EXPECT_EQ(FTNumeric::round(2.4999), 2);
}

TEST(FTNumeric, ProductTruncationIsNotFooledByRepresentation)
{
    EXPECT_EQ(FTNumeric::truncProduct(7 * (61.0 / 7)), 61);
    // The tolerance covers only representation error; 60.9 is still cut.
    EXPECT_EQ(FTNumeric::truncProduct(60.9), 60);
}

TEST(FTNumeric, RealsAreShortestRoundTripWithAPoint)
{
    EXPECT_EQ(FTNumeric::formatReal(0.15), QStringLiteral("0.15"));
    EXPECT_EQ(FTNumeric::formatReal(1.0), QStringLiteral("1"));
    EXPECT_EQ(FTNumeric::formatReal(0.1 + 0.2).toDouble(), 0.1 + 0.2);
}
