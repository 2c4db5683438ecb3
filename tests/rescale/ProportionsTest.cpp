/*
 * Pins down the arithmetic behind rescaling with plain numbers, without a window or controls. Much
 * of it turns on the order of operations and on where a value is truncated or rounded to float,
 * since either can move a result by one pixel. Expected values that look one too low are therefore
 * intended. Argument order differs between the functions: ScaledByRatio and ScaledTextSize take
 * the design size before the window's, while ShorterSideFactor, BackdropRatio and ZoomPercentage
 * take the window's first.
 */
#include "rescale/Proportions.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

using namespace Springlay;

namespace {

struct RatioCase
{
    int32_t value, design, window, expected;
};

TEST(ProportionsTest, ScaledByRatioDividesFirstAndTruncates)
{
    // Multiplying first would give 55 in the first row and 30 in the fourth. Dividing first leaves
    // a double just below the whole number, and truncation then drops a full unit.
    const RatioCase cases[] = {
        {55, 300, 300, 54},     // a pass at the design size is not the identity
        {15, 936, 936, 14},
        {16, 936, 936, 16},
        {15, 936, 1872, 29},    // twice as wide: 29, not 30
        {100, 432, 200, 46},
        {432, 432, 200, 200},
        {-1603, 10000, 100, -16}, // -16.03 truncates toward zero
        {250, 500, 0, 0},       // a window side of 0 gives 0
    };
    for (const RatioCase& c : cases)
        EXPECT_EQ(ScaledByRatio(c.value, c.design, c.window), c.expected)
            << c.value << " / " << c.design << " * " << c.window;
}

TEST(ProportionsTest, ScaledByRatioSurvivesAZeroDesignSide)
{
    EXPECT_EQ(ScaledByRatio(0, 0, 500), 0); // NaN
    // Dividing by zero gives an infinity, and converting that to int32_t is undefined in C++, so
    // the result has to be clamped to the type's limits before the cast.
    EXPECT_EQ(ScaledByRatio(10, 0, 500), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(ScaledByRatio(-10, 0, 500), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(ScaledByRatio(std::numeric_limits<int32_t>::max(), 1, 4),
              std::numeric_limits<int32_t>::max());
}

TEST(ProportionsTest, ShorterSideFactorIsRoundedToAFloat)
{
    // 936 x 432 shrunk to 936 x 200: the float factor lies below 200 / 432.
    const float k = ShorterSideFactor(936, 200, 936, 432);
    EXPECT_LT(double(k), 200.0 / 432.0);
    // ScaledByRatio gives 200 for these same sides; the factor rounded to float gives 199.99...,
    // hence 199. The two ways of scaling are not interchangeable.
    EXPECT_EQ(ScaledByFactor(432, k), 199);
    EXPECT_EQ(ScaledByFactor(936, k), 433);

    EXPECT_EQ(ShorterSideFactor(936, 432, 936, 432), 1.0f);
    // 0.7f is slightly below 0.7, so the product falls just short of 7.
    EXPECT_EQ(ScaledByFactor(10, 0.7f), 6);

    // 5/3 as a float is a little low; the backdrop ratio keeps the double.
    const float fiveThirds = ShorterSideFactor(1560, 720, 936, 432);
    EXPECT_EQ(ScaledByFactor(300, fiveThirds), 499);
    EXPECT_EQ(int32_t(300 * BackdropRatio(1560, 720, 936, 432)), 500);
    EXPECT_EQ(BackdropRatio(1404, 648, 936, 432), 1.5);
}

struct TextCase
{
    float recorded;
    int32_t designWidth, designHeight, windowWidth, windowHeight;
    double expected;
    int32_t rowHeight;
};

TEST(ProportionsTest, ScaledTextSizeAndListRows)
{
    const TextCase cases[] = {
        {0, 936, 432, 1170, 540, 15.0, 30},  // 0 counts as 12
        {0, 936, 432, 702, 324, 9.0, 18},
        {12, 936, 432, 1404, 648, 18.0, 36},
        {12, 936, 432, 1300, 600, 12.0 / 1368 * 1900, 33},
        {11, 936, 432, 1000, 500, 11.0 / 1368 * 1500, 24},
        {12, 936, 432, 234, 108, 3.0, 6},   // no lower bound
        {29, 50, 50, 50, 50, 28.999999999999996, 57}, // divide first: not 58
    };
    for (const TextCase& c : cases) {
        const double scaled = ScaledTextSize(c.recorded, c.designWidth, c.designHeight,
                                             c.windowWidth, c.windowHeight);
        // An exact comparison, so the expected values are written in the order the function
        // computes: divide by the design sum, then multiply by the window's. Rearranging 12.0 /
        // 1368 * 1900 could change the last bit.
        EXPECT_EQ(scaled, c.expected) << c.recorded << " at " << c.windowWidth;
        EXPECT_EQ(ListRowHeight(scaled), c.rowHeight) << c.recorded << " at " << c.windowWidth;
    }
    // Written as a float, the whole-number quirk disappears from TextSize.
    EXPECT_EQ(float(ScaledTextSize(29, 50, 50, 50, 50)), 29.0f);
    // 11 / 1368 * 1500 is about 12.06; text sizes keep their fraction and are not rounded to whole
    // points.
    EXPECT_NE(float(ScaledTextSize(11, 936, 432, 1000, 500)), 12.0f);
}

TEST(ProportionsTest, DefaultPushButtonHeightTable)
{
    // The rows sit on both sides of the breaks. Up to 15 the height stays at 23, from 16 to 29 it
    // grows in uneven steps (20 gives 29, 21 gives 32), and from 30 on the lift is gone.
    const struct { int32_t scaled, height, lift; } cases[] = {
        {-5, 23, 4}, {0, 23, 4}, {15, 23, 4}, {16, 24, 4}, {17, 25, 4},
        {18, 27, 4}, {19, 28, 4}, {20, 29, 4}, {21, 32, 4}, {22, 33, 4},
        {25, 36, 4}, {28, 39, 4}, {29, 40, 4},
        {30, 39, 0}, // smaller than for 29, and no lift
        {40, 52, 0}, {100, 130, 0},
    };
    for (const auto& c : cases) {
        const DefaultButtonHeight h = DefaultPushButtonHeight(c.scaled);
        EXPECT_EQ(h.height, c.height) << c.scaled;
        EXPECT_EQ(h.lift, c.lift) << c.scaled;
    }
}

TEST(ProportionsTest, DefaultPushButtonIsWidenedBeforeTruncation)
{
    EXPECT_EQ(DefaultPushButtonWidth(100, 1000, 1000), 120);
    // 80 becomes 160 in the window twice as wide, and the default button gets a fifth more: 192.
    EXPECT_EQ(DefaultPushButtonWidth(80, 936, 1872), 192);
}

TEST(ProportionsTest, ZoomFollowsTheWindowSum)
{
    EXPECT_EQ(ZoomPercentage(936, 432, 936, 432), 100);
    EXPECT_EQ(ZoomPercentage(1404, 648, 936, 432), 150);
    EXPECT_EQ(ZoomPercentage(1170, 540, 936, 432), 125);
    EXPECT_EQ(ZoomScript(150), QStringLiteral("document.body.style.zoom=\"150%\""));
}

TEST(ProportionsTest, StyleRunSizesAreWholeAndNeverBelowOne)
{
    // Style runs scale from their current size and the previous window sum, not from a record, so
    // rounding accumulates: 10 * 1023 / 1368 is about 7.48 and is stored as 7, and 7 * 1368 / 1023
    // is about 9.36, giving 9.
    const struct { double current; int32_t previous, window; float expected; } cases[] = {
        {12, 1368, 1710, 15},
        {20, 1368, 1710, 25},
        {10, 1368, 1023, 7},   // rounding stays in the text ...
        {7, 1023, 1368, 9},    // ... so the way back gives 9, not 10
        {12.4, 1368, 1368, 12},
        {12, 0, 1710, 12},     // no previous sum: ratio 1
        {12, -20, 1710, 12},
        {1, 1368, 100, 1},     // never below one point
        {0, 1368, 1368, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StyleRunTextSize(c.current, c.previous, c.window), c.expected)
            << c.current << " from " << c.previous << " to " << c.window;
    // Comparisons with NaN are false, so a lower bound must be written in a way that catches it as
    // well.
    EXPECT_EQ(AtLeastOnePoint(std::numeric_limits<double>::quiet_NaN()), 1.0f);
    EXPECT_EQ(AtLeastOnePoint(0.4), 1.0f);
    EXPECT_EQ(AtLeastOnePoint(16.25), 16.25f);
}

TEST(ProportionsTest, RecordKeyJoinsNameAndIndex)
{
    // The smallest int32_t marks a control without an index; its minus sign and digits become part
    // of the key.
    EXPECT_EQ(RecordKey("OK", std::numeric_limits<int32_t>::min()), "OK-2147483648");
    EXPECT_EQ(RecordKey("Amount", 0), "Amount0");
    EXPECT_EQ(RecordKey("Item1", 0), RecordKey("Item", 10));
}

TEST(ProportionsTest, CurtainSteps)
{
    // The step is the distance left over divided by the third argument: (936 - 100) / 10 truncates
    // to 83. A 0 there selects a built-in pace instead of dividing by zero.
    EXPECT_EQ(CurtainOpenStep(936, 100, 0), 27);
    EXPECT_EQ(CurtainOpenStep(936, 100, 10), 83);
    // A step that would be 0 or negative still makes progress.
    EXPECT_EQ(CurtainOpenStep(936, 930, 10), 1);
    EXPECT_EQ(CurtainOpenStep(936, 100, -10), 1);
    EXPECT_EQ(CurtainOpenStep(0, 100, 0), 1);

    EXPECT_EQ(CurtainOffStep(936, 0), 46);
    // Unlike the opening step, this one has no lower bound of 1: 936 / 1000 truncates to 0, and a
    // negative argument gives a negative step.
    EXPECT_EQ(CurtainOffStep(936, 1000), 0);
    EXPECT_LT(CurtainOffStep(936, -5), 0);

    // Half of the space left over, truncated: (1440 - 935) / 2 is 252.5 and gives 252.
    EXPECT_EQ(CenteredOrigin(1440, 935), 252);
    EXPECT_EQ(CenteredOrigin(900, 432), 234);
}

} // namespace
