/*
 * Submit queues a job and wakes Run, which takes jobs from the front and adds their results to the
 * outcome; Wait and TakeOutcome look at that state under the same mutex.
 */
#include "framework/io/BackgroundWriter.h"

#include "framework/core/RuntimeException.h"

#include <exception>
#include <utility>

// The thread is the last member declared, so the mutex, conditions and queue exist before Run
// touches them.
BackgroundWriter::BackgroundWriter() : thread([this] { Run(); }) {}

BackgroundWriter::~BackgroundWriter()
{
    {
        std::lock_guard lock(mutex);
        ending = true;
    }
    wake.notify_one();
    thread.join();
}

void BackgroundWriter::Submit(Job job)
{
    {
        std::lock_guard lock(mutex);
        jobs.push_back(std::move(job));
    }
    wake.notify_one();
}

void BackgroundWriter::Wait()
{
    std::unique_lock lock(mutex);
    idle.wait(lock, [this] { return jobs.empty() && !running; });
}

BackgroundWriter::Outcome BackgroundWriter::TakeOutcome()
{
    std::lock_guard lock(mutex);
    return std::exchange(outcome, Outcome());
}

void BackgroundWriter::Run()
{
    std::unique_lock lock(mutex);
    for (;;) {
        wake.wait(lock, [this] { return ending || !jobs.empty(); });
        // An empty queue here means ending is set; with jobs left, the loop goes on.
        if (jobs.empty())
            return;
        Job job = std::move(jobs.front());
        jobs.pop_front();
        // Set under the lock that popped the job, so Wait cannot take an emptied queue for
        // finished work.
        running = true;
        // Submit must not block while a job writes.
        lock.unlock();
        QString failure;
        try {
            failure = job();
        } catch (const RuntimeException& error) {
            failure = error.Message;
        } catch (const std::exception& error) {
            failure = QString::fromLocal8Bit(error.what());
        } catch (...) {
            failure = QStringLiteral("The file could not be written");
        }
        lock.lock();
        running = false;
        if (failure.isEmpty())
            ++outcome.succeeded;
        else
            outcome.failures << failure;
        if (jobs.empty())
            idle.notify_all();
    }
}
