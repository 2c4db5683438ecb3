#include "formattedtext/model/FTThreads.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <system_error>
#include <thread>
#include <vector>

namespace FTThreads {

namespace {
std::atomic<int> everyCoreFree{0};
} // namespace

void runEach(size_t count, const std::function<void(size_t)>& job, Caller caller)
{
    const size_t onThreads = caller == Caller::RunsTheLast && count > 0 ? count - 1 : count;
    std::vector<std::thread> running;
    size_t started = 0;
    for (; started < onThreads; ++started) {
        try {
            running.emplace_back([&job, started] { job(started); });
        } catch (const std::system_error&) {
            break; // no thread to be had: this one runs the rest
        }
    }
    for (size_t i = started; i < count; ++i)
        job(i);
    for (std::thread& thread : running)
        thread.join();
}

size_t freeCores()
{
    const auto all = long(std::max(std::thread::hardware_concurrency(), 1u));
    if (everyCoreFree > 0)
        return size_t(all);
#ifdef __linux__
    // The fourth field counts the tasks running or waiting for a core at
    // this moment, this thread among them.
    int running = 0, tasks = 0;
    if (FILE* load = std::fopen("/proc/loadavg", "re")) {
        const bool read = std::fscanf(load, "%*f %*f %*f %d/%d", &running, &tasks) == 2;
        std::fclose(load);
        if (read && running > 0)
            return size_t(std::max(all - (running - 1), 1L));
    }
#endif
    return size_t(all);
}

EveryCoreFree::EveryCoreFree()
{
    ++everyCoreFree;
}

EveryCoreFree::~EveryCoreFree()
{
    --everyCoreFree;
}

} // namespace FTThreads
