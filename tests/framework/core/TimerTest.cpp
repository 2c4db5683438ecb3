/*
 * Drives timers through the real Qt event loop and checks when their actions run. A test sets a
 * period and a mode, then pumps events with RunUntil or RunFor while handlers count into locals
 * they capture by reference. Those locals therefore have to live as long as the loop may still
 * call the handlers. The last test checks the opposite case: yielding in a busy loop must leave a
 * due timer waiting.
 */
#include "framework/core/BackgroundTasks.h"
#include "framework/core/ExceptionGuard.h"
#include "framework/core/Timer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Runs the real event loop until the condition holds or the time is up.
bool RunUntil(const std::function<bool()>& condition, int milliseconds = 2000)
{
    QElapsedTimer clock;
    clock.start();
    // The condition is tested before events are processed, so one that already holds returns
    // without running the loop.
    while (!condition() && clock.elapsed() < milliseconds)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
    // Asked again after the loop, so a condition met in the last pass counts even when the time is
    // up.
    return condition();
}

void RunFor(int milliseconds)
{
    // A condition that never holds makes RunUntil use up the whole time.
    RunUntil([] { return false; }, milliseconds);
}

// Counts in the protected virtual itself, so it needs no handler to see the timer fire.
class CountingTimer : public Timer
{
public:
    int actions = 0;

protected:
    void Action() override { ++actions; }
};

} // namespace

TEST(Timer, StartsOffAndSingleFiresOnceTurningOffBeforeItsAction)
{
    Timer timer;
    EXPECT_EQ(timer.Mode(), Timer::ModeOff);
    int fired = 0;
    // Starts as a mode the test doesn't expect, so that ModeOff can only have come from the
    // handler.
    Timer::Modes modeSeen = Timer::ModeMultiple;
    Timer* passed = nullptr;
    timer.AddActionHandler([&](Timer& t) {
        ++fired;
        modeSeen = t.Mode();
        passed = &t;
    });
    timer.SetPeriod(10);
    // Four periods pass with the mode still off: a period alone starts nothing.
    RunFor(40);
    EXPECT_EQ(fired, 0);
    timer.SetMode(Timer::ModeSingle);
    ASSERT_TRUE(RunUntil([&] { return fired == 1; }));
    // Five more periods, to catch a second firing that RunUntil would have returned too early to
    // see.
    RunFor(50);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(modeSeen, Timer::ModeOff);
    EXPECT_EQ(passed, &timer);
    EXPECT_EQ(timer.Mode(), Timer::ModeOff);
}

TEST(Timer, SettingSingleAgainRearms)
{
    Timer timer;
    timer.SetPeriod(1);
    int fired = 0;
    timer.AddActionHandler([&](Timer& t) {
        // Firings 1 and 2 arm the timer again and the third doesn't. This works because the mode
        // is already off when the action runs, so setting it inside the handler isn't undone
        // afterwards.
        if (++fired < 3)
            t.SetMode(Timer::ModeSingle);
    });
    timer.SetMode(Timer::ModeSingle);
    ASSERT_TRUE(RunUntil([&] { return fired == 3; }));
    RunFor(30);
    EXPECT_EQ(fired, 3);
}

TEST(Timer, MultipleFiresUntilTurnedOff)
{
    Timer timer;
    timer.SetPeriod(2);
    int fired = 0;
    timer.AddActionHandler([&](Timer& t) {
        if (++fired == 5)
            t.SetMode(Timer::ModeOff);
    });
    timer.SetMode(Timer::ModeMultiple);
    ASSERT_TRUE(RunUntil([&] { return fired == 5; }));
    RunFor(30);
    EXPECT_EQ(fired, 5);
}

TEST(Timer, PeriodZeroFiresOnTheNextPassOfTheEventLoop)
{
    Timer timer;
    timer.SetPeriod(0);
    int fired = 0;
    timer.AddActionHandler([&](Timer&) { ++fired; });
    timer.SetMode(Timer::ModeSingle);
    // SetMode must not call the action itself, even with a period of zero; only the event loop
    // does.
    EXPECT_EQ(fired, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(fired, 1);
}

TEST(Timer, HandlersAreAddedAndRemoved)
{
    Timer timer;
    timer.SetPeriod(0);
    int first = 0;
    int second = 0;
    // Captured by reference, because the first handler is added before the second one has an id;
    // it reads the value at dispatch.
    int secondId = 0;
    timer.AddActionHandler([&](Timer& t) {
        ++first;
        t.RemoveActionHandler(secondId); // removed during the dispatch: it no longer runs
    });
    secondId = timer.AddActionHandler([&](Timer&) { ++second; });
    timer.SetMode(Timer::ModeSingle);
    ASSERT_TRUE(RunUntil([&] { return first == 1; }));
    EXPECT_EQ(second, 0);
}

TEST(Timer, SubclassesActThroughTheVirtualAction)
{
    CountingTimer timer;
    timer.SetPeriod(0);
    timer.SetMode(Timer::ModeSingle);
    ASSERT_TRUE(RunUntil([&] { return timer.actions == 1; }));
}

TEST(Timer, AnExceptionInAnActionGoesToTheGuardAndTheTimerRunsOn)
{
    QString reported;
    ExceptionGuard::SetHandler([&](const RuntimeException& e) {
        reported = e.Message;
        return true;
    });
    Timer timer;
    timer.SetPeriod(1);
    int fired = 0;
    timer.AddActionHandler([&](Timer& t) {
        // The mode is set before the throw, which leaves the handler at once. The first firing
        // also throws, so reaching 2 shows that the timer survived an exception.
        if (++fired == 2)
            t.SetMode(Timer::ModeOff);
        throw OutOfBoundsException("index 7");
    });
    timer.SetMode(Timer::ModeMultiple);
    // EXPECT rather than ASSERT, so that a timeout still reaches the next line and removes the
    // handler, which refers to a local.
    EXPECT_TRUE(RunUntil([&] { return fired == 2; }));
    ExceptionGuard::SetHandler(nullptr);
    EXPECT_EQ(reported, QString("index 7"));
}

TEST(Timer, AnActionMayDeleteItsOwnTimer)
{
    auto* timer = new Timer;
    bool ran = false;
    bool secondRan = false;
    // The timer is deleted in the middle of its own dispatch, so the dispatch may not touch it
    // again nor go on to the second handler.
    timer->AddActionHandler([&](Timer& t) {
        ran = true;
        delete &t;
    });
    timer->AddActionHandler([&](Timer&) { secondRan = true; });
    timer->SetPeriod(0);
    timer->SetMode(Timer::ModeSingle);
    ASSERT_TRUE(RunUntil([&] { return ran; }));
    RunFor(10);
    EXPECT_FALSE(secondRan);
}

TEST(Timer, ResetStartsThePeriodOver)
{
    Timer timer;
    timer.SetPeriod(500);
    int fired = 0;
    timer.AddActionHandler([&](Timer&) { ++fired; });
    timer.SetMode(Timer::ModeSingle);
    RunFor(300);
    // 600 ms pass in all, more than the period, but only 300 since the reset, so the timer fires
    // about 200 ms later.
    timer.Reset();
    RunFor(300);
    EXPECT_EQ(fired, 0);
    EXPECT_TRUE(RunUntil([&] { return fired == 1; }));
}

TEST(BackgroundTasks, YieldingRunsNoEvents)
{
    // A loop that yields must not find a timer's action running inside it.
    Timer timer;
    int fired = 0;
    timer.AddActionHandler([&](Timer&) { ++fired; });
    timer.SetPeriod(0);
    timer.SetMode(Timer::ModeSingle);
    for (int i = 0; i < 1000; ++i)
        BackgroundTasks::Yield();
    EXPECT_EQ(fired, 0);
    ASSERT_TRUE(RunUntil([&] { return fired == 1; }));
}
