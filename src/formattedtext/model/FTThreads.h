#pragma once
// The threads a letter is measured ahead and composed on: one made for
// each job, for that composition only (a thread kept for the process kept
// its fonts and their memory with it).
#include <cstddef>
#include <functional>

namespace FTThreads {

// Whether the calling thread runs a job of its own while the threads run
// theirs, or only waits for them.
enum class Caller { Waits, RunsTheLast };

// Calls job(0) .. job(count - 1), each on a thread made for it (the last on
// the calling thread when it runs one), and returns once all have
// returned. A job no thread can be had for runs on the calling thread
// meanwhile. A job must not throw: each keeps its own failure for its
// caller.
void runEach(size_t count, const std::function<void(size_t)>& job, Caller caller = Caller::Waits);

} // namespace FTThreads
