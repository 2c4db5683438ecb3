/*
 * Tests ticks and microseconds, first against a planted time source, then against the system
 * clock.
 */
#include "framework/core/Ticks.h"

#include <gtest/gtest.h>

#include <thread>

TEST(Ticks, CountSixtiethsOfASecondFromTheSource)
{
    int64_t now = 0;
    SetMicrosecondsSource([&now] { return now; });
    EXPECT_EQ(Ticks(), 0);
    now = 250000; // a quarter of a second
    EXPECT_EQ(Ticks(), 15);
    EXPECT_EQ(Microseconds(), 250000);
    now = 16666;
    EXPECT_EQ(Ticks(), 0);
    // 16667 * 60 / 1000000 is just over 1; 16666 gives 0.99996, which is cut to 0.
    now = 16667;
    EXPECT_EQ(Ticks(), 1);
    // The source refers to a local, so it must be taken out before the test returns.
    SetMicrosecondsSource(nullptr);
}

TEST(Ticks, TheSystemClockRunsForward)
{
    const double before = Microseconds();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_GE(Microseconds() - before, 20000);
    EXPECT_GE(Ticks(), 1);
}
