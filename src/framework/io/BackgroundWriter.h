#pragma once
// Writing files on a thread of its own, so that a large file (a register of
// tens of thousands of rows, with the sync that puts it on the disk) never
// holds up the event loop. Jobs run one after another in the order they
// were submitted, so that a later content of a file always lands after an
// earlier one. A job gets only copies of what it writes, never the
// program's live objects; its failure is kept for the event loop to collect.
#include <QString>
#include <QStringList>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

class BackgroundWriter
{
public:
    // Runs on the writer's thread; answers the failure's text, empty when
    // the job succeeded.
    using Job = std::function<QString()>;

    BackgroundWriter();
    // Runs every job still waiting, then ends the thread.
    ~BackgroundWriter();
    BackgroundWriter(const BackgroundWriter&) = delete;
    BackgroundWriter& operator=(const BackgroundWriter&) = delete;

    void Submit(Job job);
    // Returns once every job submitted so far has run.
    void Wait();
    // The failures of the jobs that ran since the last call, oldest first,
    // and the number of jobs that succeeded meanwhile.
    struct Outcome
    {
        QStringList failures;
        int succeeded = 0;
    };
    Outcome TakeOutcome();

private:
    void Run();

    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable idle;
    std::deque<Job> jobs;
    bool running = false;
    bool ending = false;
    Outcome outcome;
    std::thread thread;
};
