#pragma once
// Composition spreads over the cores the process may run on; a benchmark
// of fewer cores holds the calling thread (and the threads it starts) to
// them.
#include <sched.h>

// Holds the thread to `cores` cores while it lives (0: all it may use),
// the one it runs on now among them.
class HeldCores
{
public:
    explicit HeldCores(int cores)
    {
        if (cores <= 0 || sched_getaffinity(0, sizeof(all), &all) != 0 || cores >= CPU_COUNT(&all))
            return;
        const int current = sched_getcpu();
        cpu_set_t some;
        CPU_ZERO(&some);
        int held = 0;
        if (current >= 0 && CPU_ISSET(current, &all)) {
            CPU_SET(current, &some);
            ++held;
        }
        for (int cpu = 0; cpu < CPU_SETSIZE && held < cores; ++cpu)
            if (CPU_ISSET(cpu, &all) && !CPU_ISSET(cpu, &some)) {
                CPU_SET(cpu, &some);
                ++held;
            }
        holding = sched_setaffinity(0, sizeof(some), &some) == 0;
    }
    ~HeldCores()
    {
        if (holding)
            sched_setaffinity(0, sizeof(all), &all);
    }
    HeldCores(const HeldCores&) = delete;
    HeldCores& operator=(const HeldCores&) = delete;

private:
    cpu_set_t all;
    bool holding = false;
};
