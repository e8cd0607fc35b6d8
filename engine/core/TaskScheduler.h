#pragma once

#include "engine/core/MainThreadQueue.h"
#include "engine/core/WorkerPool.h"

#include <exception>
#include <functional>

namespace zv {

// The engine's task machinery: worker threads for blocking work, the queue that brings
// continuations back to the main thread, and the handler for exceptions nobody observed.
class TaskScheduler {
public:
    using UnobservedHandler = std::function<void(std::exception_ptr)>;

    explicit TaskScheduler(unsigned workerThreads = 2);

    WorkerPool& Workers() { return workers_; }
    MainThreadQueue& MainThread() { return mainThread_; }

    // Runs the continuations that are ready (the engine does this once per frame).
    size_t RunContinuations() { return mainThread_.RunPending(); }
    // Worker jobs plus continuations still to run.
    size_t Outstanding() const { return workers_.Pending() + mainThread_.Size(); }
    // Runs continuations until nothing is outstanding or `timeoutSeconds` of wall time have passed;
    // true when everything finished.
    bool Drain(double timeoutSeconds);

    // Replaces the handler (the default logs an error line); returns the previous one.
    UnobservedHandler SetUnobservedHandler(UnobservedHandler handler);
    void ReportUnobserved(std::exception_ptr exception) const;

private:
    // Declared first so it outlives the workers: jobs still finishing while they are joined post here.
    MainThreadQueue mainThread_;
    WorkerPool workers_;
    UnobservedHandler unobserved_;
};

}  // namespace zv
