// The kept threads a whole letter is composed on: every job runs once, on
// a thread of its own, while the caller waits; the next composition finds
// the same threads and what they kept; a failure comes back to the caller
// only once every job is done.
#include "formattedtext/model/FTComposingThreads.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

struct Served
{
    std::thread::id thread;
    int jobsOnThread = 0; // this thread's jobs so far, this one included
    bool finished = false;
};

// Runs `count` jobs that each wait a little (so that they overlap) and say
// which thread served them and how many jobs that thread had served.
std::vector<Served> runJobs(size_t count)
{
    std::vector<Served> served(count);
    FTComposingThreads::run(count, [&](size_t i) {
        thread_local int jobs = 0;
        served[i].thread = std::this_thread::get_id();
        served[i].jobsOnThread = ++jobs;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        served[i].finished = true;
    });
    return served;
}

std::set<std::thread::id> threadsOf(const std::vector<Served>& served)
{
    std::set<std::thread::id> threads;
    for (const Served& s : served)
        threads.insert(s.thread);
    return threads;
}

} // namespace

TEST(FTComposingThreadsTest, EachJobRunsOnceOnAThreadOfItsOwnWhileTheCallerWaits)
{
    for (const size_t count : {size_t(1), size_t(2), size_t(4)}) {
        const std::vector<Served> served = runJobs(count);
        for (const Served& s : served) {
            EXPECT_TRUE(s.finished) << count;
            EXPECT_NE(s.thread, std::this_thread::get_id()) << count;
        }
        EXPECT_EQ(threadsOf(served).size(), count);
    }
}

TEST(FTComposingThreadsTest, TheNextRunFindsTheSameThreadsAndWhatTheyKept)
{
    const std::vector<Served> first = runJobs(4);
    const std::vector<Served> second = runJobs(4);
    EXPECT_EQ(threadsOf(second), threadsOf(first));
    for (size_t i = 0; i < first.size(); ++i)
        EXPECT_GT(second[i].jobsOnThread, first[i].jobsOnThread) << i;
    // Fewer jobs take threads already made.
    const std::vector<Served> fewer = runJobs(2);
    for (const std::thread::id thread : threadsOf(fewer))
        EXPECT_TRUE(threadsOf(first).count(thread));
}

TEST(FTComposingThreadsTest, AFailureComesBackOnceEveryJobIsDone)
{
    std::atomic<int> finished{0};
    auto job = [&](size_t i) {
        if (i == 0)
            throw std::runtime_error("first job failed");
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        ++finished;
    };
    EXPECT_THROW(FTComposingThreads::run(4, job), std::runtime_error);
    EXPECT_EQ(finished.load(), 3);
    // The threads serve on after it.
    const std::vector<Served> after = runJobs(4);
    for (const Served& s : after)
        EXPECT_TRUE(s.finished);
}

TEST(FTComposingThreadsTest, CallersOnSeveralThreadsEachHaveAllTheirJobsDone)
{
    constexpr int callers = 3, runs = 40;
    std::vector<std::atomic<int>> done(callers);
    std::vector<std::thread> threads;
    for (int c = 0; c < callers; ++c)
        threads.emplace_back([&, c] {
            for (int r = 0; r < runs; ++r) {
                std::vector<int> jobs(3, 0);
                FTComposingThreads::run(jobs.size(), [&](size_t i) { ++jobs[i]; });
                if (jobs == std::vector<int>(3, 1))
                    ++done[size_t(c)];
            }
        });
    for (std::thread& thread : threads)
        thread.join();
    for (int c = 0; c < callers; ++c)
        EXPECT_EQ(done[size_t(c)].load(), runs) << c;
}
