// Kept looks asked for from several threads at once: each value has one
// record, whichever thread made it, and every thread finds that one.
#include "formattedtext/model/FTLook.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

TEST(FTKeptRecordTest, ThreadsAskingAtOnceShareOneRecordPerLook)
{
    // More looks than a thread remembers of its own, so that the threads
    // look them up in the shared records, each value first made by
    // whichever thread gets there first.
    constexpr int looks = 64, threads = 4, rounds = 200;
    auto lookOf = [](int i) {
        FTLook look;
        look.fontSize = 1000 + i;
        look.underline = i % 2 == 0;
        return look;
    };
    std::vector<std::vector<const FTLook*>> found(threads, std::vector<const FTLook*>(looks));
    std::vector<std::thread> running;
    for (int t = 0; t < threads; ++t)
        running.emplace_back([&, t] {
            for (int r = 0; r < rounds; ++r)
                for (int i = 0; i < looks; ++i) {
                    // Each thread walks the looks from a place of its own.
                    const int at = (i + t * 17) % looks;
                    const FTLook* record = FTLook::kept(lookOf(at));
                    if (r == 0)
                        found[size_t(t)][size_t(at)] = record;
                    else if (record != found[size_t(t)][size_t(at)])
                        found[size_t(t)][size_t(at)] = nullptr;
                }
        });
    for (std::thread& thread : running)
        thread.join();
    for (int i = 0; i < looks; ++i) {
        const FTLook* record = found[0][size_t(i)];
        ASSERT_NE(record, nullptr) << i;
        EXPECT_EQ(*record, lookOf(i)) << i;
        for (int t = 1; t < threads; ++t)
            EXPECT_EQ(found[size_t(t)][size_t(i)], record) << t << " " << i;
        EXPECT_EQ(FTLook::kept(lookOf(i)), record) << i;
    }
}
