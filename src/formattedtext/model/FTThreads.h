#pragma once
// The threads a letter is measured ahead and composed on: one made for
// each job, for that composition only (a thread kept for the process kept
// its fonts and their memory with it).
#include <cstddef>
#include <functional>

namespace FTThreads {

// Calls job(0) .. job(count - 1), each on a thread made for it, and returns
// once all have returned. A job no thread can be had for runs on the
// calling thread meanwhile. A job must not throw: each keeps its own
// failure for its caller.
void runEach(size_t count, const std::function<void(size_t)>& job);

} // namespace FTThreads
