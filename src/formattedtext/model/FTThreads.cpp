#include "formattedtext/model/FTThreads.h"

#include <system_error>
#include <thread>
#include <vector>

namespace FTThreads {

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

} // namespace FTThreads
