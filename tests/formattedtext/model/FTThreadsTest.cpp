// The threads a letter is composed on: every job runs once, each on a
// thread of its own, and the calling thread, when it runs one, runs the
// last while the others run theirs.
#include "formattedtext/model/FTThreads.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <set>
#include <thread>
#include <vector>

namespace {

struct Served
{
    std::thread::id thread;
    int times = 0;
};

// Runs `count` jobs that each wait until all have started (so that none
// can run after another on the same thread) and says who served each.
std::vector<Served> runJobs(size_t count, FTThreads::Caller caller)
{
    std::vector<Served> served(count);
    std::atomic<size_t> started{0};
    FTThreads::runEach(
        count,
        [&](size_t i) {
            served[i].thread = std::this_thread::get_id();
            ++served[i].times;
            ++started;
            while (started.load() < served.size())
                std::this_thread::yield();
        },
        caller);
    return served;
}

} // namespace

TEST(FTThreadsTest, EachJobRunsOnceOnAThreadOfItsOwn)
{
    const struct
    {
        FTThreads::Caller caller;
        size_t count;
        bool lastHere;
    } cases[] = {
        {FTThreads::Caller::Waits, 1, false},
        {FTThreads::Caller::Waits, 4, false},
        {FTThreads::Caller::RunsTheLast, 1, true},
        {FTThreads::Caller::RunsTheLast, 4, true},
    };
    for (const auto& c : cases) {
        const std::vector<Served> served = runJobs(c.count, c.caller);
        std::set<std::thread::id> threads;
        for (size_t i = 0; i < served.size(); ++i) {
            EXPECT_EQ(served[i].times, 1) << c.count << " " << i;
            threads.insert(served[i].thread);
            const bool here = served[i].thread == std::this_thread::get_id();
            EXPECT_EQ(here, c.lastHere && i + 1 == c.count) << c.count << " " << i;
        }
        EXPECT_EQ(threads.size(), c.count);
    }
}

TEST(FTThreadsTest, NoJobsRunNothing)
{
    int ran = 0;
    FTThreads::runEach(0, [&](size_t) { ++ran; }, FTThreads::Caller::RunsTheLast);
    FTThreads::runEach(0, [&](size_t) { ++ran; });
    EXPECT_EQ(ran, 0);
}

// A letter composed on threads does more work than on one thread, so the
// threads made are only as many as the cores that no other task keeps busy.
TEST(FTThreadsTest, ABusyMachineLeavesOnlyTheCallingThreadWorthRunning)
{
    const unsigned cores = std::max(std::thread::hardware_concurrency(), 1u);
    std::atomic<bool> stop{false};
    std::atomic<unsigned> spinning{0};
    std::vector<std::thread> busy;
    for (unsigned i = 0; i < cores + 2; ++i)
        busy.emplace_back([&] {
            ++spinning;
            while (!stop.load())
                ;
        });
    while (spinning.load() < cores + 2)
        std::this_thread::yield();
    const size_t whileBusy = FTThreads::freeCores();
    size_t whenHeldFree = 0;
    {
        const FTThreads::EveryCoreFree held;
        whenHeldFree = FTThreads::freeCores();
    }
    stop = true;
    for (std::thread& thread : busy)
        thread.join();
    EXPECT_EQ(whileBusy, 1u);
    EXPECT_EQ(whenHeldFree, cores);
    EXPECT_GE(FTThreads::freeCores(), 1u);
}
