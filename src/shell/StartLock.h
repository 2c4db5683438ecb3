#pragma once
// The data folder's one-instance lock at the start, and what the user is
// told when the start goes no further. Every start that ends here says why
// in a window, unless it brought the running program to the front.
class SingleInstance;

namespace StartLock {

enum class Outcome {
    GoOn,            // this run holds the lock (or none can be made: it runs unguarded)
    AlreadyRunning,  // another run has the folder: brought to the front, or the user told
    Blocked,         // what stands in the lock's place cannot be judged: the user told
                     // which file it is and what to do
};

// Takes the lock of the instance's folder for this run.
Outcome Take(SingleInstance& instance);

} // namespace StartLock
