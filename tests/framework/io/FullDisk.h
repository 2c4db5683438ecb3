#pragma once
// While a FullDisk lives, every write past 4 KB fails as it does on a full
// disk: the file-size limit is lowered and the signal that a write past it
// raises is ignored. Both are restored when it goes.
#include <csignal>

#include <sys/resource.h>

class FullDisk
{
public:
    FullDisk()
    {
        savedSignal = signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &saved);
        rlimit small = saved;
        small.rlim_cur = 4096;
        limited = setrlimit(RLIMIT_FSIZE, &small) == 0;
    }
    ~FullDisk()
    {
        setrlimit(RLIMIT_FSIZE, &saved);
        signal(SIGXFSZ, savedSignal);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    // Whether the limit could be lowered.
    bool Limited() const { return limited; }

private:
    sighandler_t savedSignal;
    rlimit saved {};
    bool limited = false;
};
