#pragma once

#include "engine/core/MainThreadQueue.h"
#include "engine/core/WorkerPool.h"

#include <exception>
#include <functional>

namespace zv {

class WorkerLane;

// The engine's task machinery: worker threads for blocking work, the queue that brings
// continuations back to the main thread, and the handler for exceptions nobody observed. Game
// code uses it through Task.h and Async.h.
//
// Headless, the engine ends every frame with EndHeadlessFrame: a frame does not end until every job
// handed to a worker has finished, and the continuations run at their fixed place in the next frame
// (RunDueContinuations), in the order their jobs were handed in, never earlier. So a headless run
// sees the same results on the same frames however loaded the machine is.
class TaskScheduler {
public:
    using UnobservedHandler = std::function<void(std::exception_ptr)>;

    explicit TaskScheduler(unsigned workerThreads = 2);
    TaskScheduler(const TaskScheduler&) = delete;
    TaskScheduler& operator=(const TaskScheduler&) = delete;
    // Joins the workers (they finish what is queued), then drops the continuations nobody will run:
    // abandoned tasks' coroutine frames are destroyed, not leaked.
    ~TaskScheduler();

    WorkerPool& Workers() { return workers_; }
    MainThreadQueue& MainThread() { return mainThread_; }

    // Runs `work` on a worker (after the earlier jobs of `lane`, when given), then `then` on the
    // main thread with the frame's continuations, in line by the moment `work` was handed in.
    // `then` runs whether `work` returned or threw (a throw is logged). `drop`, when given, is what
    // happens instead of `then` when the job is dropped unstarted or its continuation can no longer
    // run (the engine ends): it runs on the main thread, or at the scheduler's end.
    void Run(std::function<void()> work, std::function<void()> then, JobKind kind = JobKind::Required,
             WorkerLane* lane = nullptr, std::function<void()> drop = {});

    // Runs the continuations that are ready (a windowed frame does this once).
    size_t RunContinuations() { return mainThread_.RunPending(); }
    // Runs the continuations that were due when the last headless frame ended (a headless frame
    // does this once).
    size_t RunDueContinuations() { return mainThread_.RunDue(); }
    // Worker jobs plus continuations still to run.
    size_t Outstanding() const { return workers_.Pending() + mainThread_.Size(); }
    // The end of a headless frame: waits until every worker job handed in so far (and every job
    // they handed in) has finished, and makes their continuations due for the next frame.
    void EndHeadlessFrame() {
        workers_.WaitIdle();
        mainThread_.Seal();
    }
    // Drops the discardable jobs that have not started (at shutdown).
    size_t CancelDiscardable() { return workers_.CancelDiscardable(); }
    // Runs continuations until nothing is outstanding or `timeoutSeconds` of wall time have passed;
    // true when everything finished.
    bool Drain(double timeoutSeconds);
    // The end of a run: like Drain, but the calling thread also takes queued required jobs itself,
    // so a write never waits for workers busy with other work, and the wait is logged while it
    // lasts. Gives up after `boundSeconds` of wall time; true when everything finished.
    bool Finish(double boundSeconds);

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
