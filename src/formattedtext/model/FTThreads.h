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

// The threads worth running at once now, the calling one included, at
// least 1: the machine's cores less the other tasks that are running or
// waiting for one. A letter composed on threads does more work than on one
// (its words measured ahead, then composed), and its threads take Qt's one
// font lock in turn: on a machine whose cores are all busy a thread that
// holds it loses its core meanwhile and the others wait for it, so that the
// threads are no faster than the calling thread alone, and often slower.
size_t freeCores();

// Every core counts as free while one of these lives: for tests that must
// compose on threads whatever else the machine runs.
class EveryCoreFree
{
public:
    EveryCoreFree();
    ~EveryCoreFree();
    EveryCoreFree(const EveryCoreFree&) = delete;
    EveryCoreFree& operator=(const EveryCoreFree&) = delete;
};

} // namespace FTThreads
