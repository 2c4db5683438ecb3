// The threads a letter is composed on: every job runs once, each on a
// thread of its own, and the calling thread, when it runs one, runs the
// last while the others run theirs.
#include "formattedtext/model/FTThreads.h"

#include <gtest/gtest.h>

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
