/*
 * Runs a numbered batch of calls on kept threads and comes back when the whole batch is over.
 * run() grows the pool to the batch size where it can, gives worker i the index i, runs leftover
 * indexes itself, then collects the workers in order. Each worker sleeps on a condition variable,
 * and its job pointer doubles as the busy flag, guarded by its own mutex.
 */
#include "formattedtext/model/FTComposingThreads.h"

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace {

// One kept thread: waits for a job, runs it, says it is done.
class Worker
{
public:
    Worker() : thread([this] { serve(); }) {}
    ~Worker()
    {
        {
            const std::lock_guard locked(lock);
            stopping = true;
        }
        wake.notify_one();
        thread.join();
    }
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    void start(const std::function<void(size_t)>& given, size_t at)
    {
        {
            const std::lock_guard locked(lock);
            // Keeps the address alone, so the function has to live until finish() returns.
            job = &given;
            index = at;
            failure = nullptr;
        }
        wake.notify_one();
    }

    // Waits for the job started, and gives what it threw, if anything.
    std::exception_ptr finish()
    {
        std::unique_lock locked(lock);
        done.wait(locked, [this] { return job == nullptr; });
        return failure;
    }

private:
    void serve()
    {
        std::unique_lock locked(lock);
        for (;;) {
            wake.wait(locked, [this] { return job != nullptr || stopping; });
            // A stop asked for while a job is waiting takes effect after that job has run.
            if (!job)
                return;
            locked.unlock();
            std::exception_ptr thrown;
            try {
                (*job)(index);
            } catch (...) {
                thrown = std::current_exception();
            }
            locked.lock();
            failure = thrown;
            // Clearing the pointer is what finish() waits for, so failure has to be stored before
            // it.
            job = nullptr;
            done.notify_one();
        }
    }

    std::mutex lock;
    std::condition_variable wake, done;
    const std::function<void(size_t)>* job = nullptr;
    size_t index = 0;
    std::exception_ptr failure;
    bool stopping = false;
    // Made last, once what it reads is.
    std::thread thread;
};

struct Kept
{
    std::mutex inUse;
    std::vector<std::unique_ptr<Worker>> workers;
};

Kept& kept()
{
    static Kept threads;
    return threads;
}

} // namespace

namespace FTComposingThreads {

void run(size_t count, const std::function<void(size_t)>& job)
{
    Kept& k = kept();
    // Held until the batch ends, so a job must not call run() itself: it would wait for its own
    // batch.
    const std::lock_guard held(k.inUse);
    while (k.workers.size() < count) {
        try {
            k.workers.push_back(std::make_unique<Worker>());
        } catch (const std::system_error&) {
            break; // no thread to be had: this one runs the rest
        }
    }
    const size_t started = std::min(count, k.workers.size());
    for (size_t i = 0; i < started; ++i)
        k.workers[i]->start(job, i);
    // Failures are kept, not thrown at once: leaving early would skip finish() while workers still
    // use job. With a count of 4 and 3 workers, index 3 runs here, and its failure wins over those
    // of 0 to 2.
    std::exception_ptr first;
    for (size_t i = started; i < count; ++i) {
        try {
            job(i);
        } catch (...) {
            if (!first)
                first = std::current_exception();
        }
    }
    for (size_t i = 0; i < started; ++i)
        if (std::exception_ptr thrown = k.workers[i]->finish(); thrown && !first)
            first = thrown;
    if (first)
        std::rethrow_exception(first);
}

} // namespace FTComposingThreads
