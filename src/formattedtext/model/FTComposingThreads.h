#pragma once
// The threads a whole letter is measured ahead and composed on, made the
// first time and kept for the process. Qt's fonts belong to the thread
// that made them: a thread made for one composition opened every font file
// of its faces, and made each face's font anew, under Qt's one
// font-database lock, which the others queued on; a kept thread finds its
// fonts as the last composition left them, as the event loop finds its own.
// The calling thread waits while they work.
#include <cstddef>
#include <functional>

namespace FTComposingThreads {

// Calls job(0) .. job(count - 1) at once, each on a kept thread of its own
// (made as needed), and returns when all have returned. A job no thread
// can be had for runs on the calling thread meanwhile. The first failure a
// job throws is thrown again here, once every job is done. One caller at a
// time: another waits for the threads to be free.
void run(size_t count, const std::function<void(size_t)>& job);

} // namespace FTComposingThreads
