#pragma once

#include "engine/core/WorkerPool.h"

#include <cstddef>
#include <functional>

namespace zv {

// The engine's asynchronous model for code that is not a coroutine; coroutines use Task, RunOnWorker
// and StartTask (Task.h). Game code runs work off the main thread only through these, never on the
// worker pool or the main-thread queue directly, so the headless rule (TaskScheduler) covers it.

// Runs `work` on one of the running engine's workers, then `then` (when given) on the main thread at
// the frame's place for continuations. `then` runs whether `work` returned or threw (a throw is
// logged). Discardable work is dropped at shutdown if it has not started.
void RunInBackground(std::function<void()> work, std::function<void()> then = {},
                     JobKind kind = JobKind::Required);

// Calls body(i) for every i in [0, count), shared out between the caller and the running engine's
// workers (whoever is free takes the next index, so a busy pool only means the caller does more),
// and returns once every call has finished. Each call must touch only what belongs to its index.
// The first exception thrown by a call is rethrown here, after the others have finished.
void ParallelFor(size_t count, const std::function<void(size_t)>& body);

}  // namespace zv
