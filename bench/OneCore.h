#pragma once
// Composition spreads over the cores the process may run on; a benchmark
// of one core holds the calling thread (and the threads it starts) to one.
#include <sched.h>

// Holds the thread to one core while it lives, when asked.
class OneCore
{
public:
    explicit OneCore(bool hold)
    {
        if (!hold || sched_getaffinity(0, sizeof(all), &all) != 0)
            return;
        // The core the thread runs on now.
        const int current = sched_getcpu();
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(current >= 0 ? current : 0, &one);
        held = sched_setaffinity(0, sizeof(one), &one) == 0;
    }
    ~OneCore()
    {
        if (held)
            sched_setaffinity(0, sizeof(all), &all);
    }

private:
    cpu_set_t all;
    bool held = false;
};
