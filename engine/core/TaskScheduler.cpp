/*
 * Carries work to worker threads and its continuations back to the main thread. Run reserves a
 * place in the main-thread queue, and the job later posts its continuation to that place. Drain
 * and Finish alternate between running continuations and waiting, since either may produce more of
 * the other. Awaited work enters through SubmitTaskWork, whose continuation resumes or drops the
 * waiting chain of tasks.
 */
#include "engine/core/TaskScheduler.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Task.h"
#include "engine/core/WorkerLane.h"

#include <algorithm>
#include <chrono>

namespace zv {
namespace {

// While the end of a run waits for work, it says so this often (seconds of wall time).
constexpr double kFinishNoticeSeconds = 2.0;
// How often the end of a run looks for continuations and queued jobs while workers are busy.
constexpr double kFinishPollSeconds = 0.01;

// Rethrowing is the way to get at the exception's type and message behind an exception_ptr.
void LogUnobserved(std::exception_ptr exception) {
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& e) {
        Log::Error("[TaskScheduler] Unobserved task exception: {}", e.what());
    } catch (...) {
        Log::Error("[TaskScheduler] Unobserved task exception of an unknown type");
    }
}

}  // namespace

TaskScheduler::TaskScheduler(unsigned workerThreads) : workers_(workerThreads), unobserved_(LogUnobserved) {}

TaskScheduler::~TaskScheduler() {
    // Joining comes first: jobs that finish during the join still post continuations, and DropAll
    // must find them.
    workers_.Join();
    mainThread_.DropAll();
}

void TaskScheduler::Run(std::function<void()> work, std::function<void()> then, JobKind kind,
                        WorkerLane* lane, std::function<void()> drop) {
    // Reserved before the job is submitted, so order follows hand-in: if A is handed in before B
    // and B finishes first, A's place is still ahead.
    const std::uint64_t place = mainThread_.Reserve();
    std::function<void()> dropped;
    // Copies `drop` before the job below moves it away. It is posted both as the action and as its
    // own fallback, so it also happens if the queue is dropped.
    if (drop) dropped = [drop, place, queue = &mainThread_] { queue->PostAt(place, drop, drop); };
    auto job = [work = std::move(work), then = std::move(then), drop = std::move(drop), place,
                queue = &mainThread_]() mutable {
        try {
            work();
        } catch (const std::exception& e) {
            Log::Error("[TaskScheduler::Run] Worker job failed: {}", e.what());
        } catch (...) {
            Log::Error("[TaskScheduler::Run] Worker job failed with an unknown exception");
        }
        work = nullptr;  // what it captured is released on the worker, before the continuation runs
        if (then) queue->PostAt(place, std::move(then), std::move(drop));
    };
    if (lane != nullptr) {
        lane->Submit(std::move(job));
    } else {
        workers_.Submit(std::move(job), kind, std::move(dropped));
    }
}

bool TaskScheduler::Drain(double timeoutSeconds) {
    const auto deadline = WorkerPool::Clock::now() + std::chrono::duration_cast<WorkerPool::Clock::duration>(
                                                         std::chrono::duration<double>(timeoutSeconds));
    for (;;) {
        RunContinuations();
        if (Outstanding() == 0) return true;
        // An idle pool does not end the loop: finished jobs may have posted continuations, and
        // those may hand in new jobs.
        if (!workers_.WaitIdle(deadline)) return false;
    }
}

bool TaskScheduler::Finish(double boundSeconds) {
    using Steady = WorkerPool::Clock;
    const auto start = Steady::now();
    const auto seconds = [](double s) {
        return std::chrono::duration_cast<Steady::duration>(std::chrono::duration<double>(s));
    };
    const auto deadline = start + seconds(boundSeconds);
    // With a bound of 5 s, notices come at about 2 s and 4 s, and the wait gives up at 5 s.
    auto nextNotice = start + seconds(kFinishNoticeSeconds);
    for (;;) {
        RunContinuations();
        if (Outstanding() == 0) return true;
        // After taking a queued job itself, the thread goes straight back to the continuations;
        // the clock is read only when there was none to take.
        if (workers_.RunQueuedRequired()) continue;
        const auto now = Steady::now();
        if (now >= deadline) return false;
        if (now >= nextNotice) {
            Log::Warning(
                "[TaskScheduler::Finish] Still waiting for {} pending jobs after {:.0f} s (at most {:.0f} s)",
                Outstanding(), std::chrono::duration<double>(now - start).count(), boundSeconds);
            nextNotice = now + seconds(kFinishNoticeSeconds);
        }
        // Wakes when the pool goes idle, else soon, to take what the running jobs queued meanwhile.
        workers_.WaitIdle(std::min({deadline, nextNotice, now + seconds(kFinishPollSeconds)}));
    }
}

TaskScheduler::UnobservedHandler TaskScheduler::SetUnobservedHandler(UnobservedHandler handler) {
    // After the swap the parameter holds the previous handler. An empty handler silences the
    // reports.
    std::swap(handler, unobserved_);
    return handler;
}

void TaskScheduler::ReportUnobserved(std::exception_ptr exception) const {
    if (unobserved_) unobserved_(exception);
}

namespace detail {

void ReportUnobservedTaskException(std::exception_ptr exception) {
    // A task can outlive the engine, so without one the default log line is used.
    if (Engine::HasCurrent()) {
        Engine::Current().Tasks().ReportUnobserved(exception);
    } else {
        LogUnobserved(exception);
    }
}

void SubmitTaskWork(std::function<void()> work, std::coroutine_handle<> continuation, TaskPromiseBase* task,
                    WorkerLane* lane, JobKind kind) {
    // `work` writes its result into the awaiter inside the suspended coroutine frame, so that
    // frame has to stay until the job has ended.
    Engine::Current().Tasks().Run(
        std::move(work), [continuation, task] { ResumeOrDrop(continuation, task); }, kind, lane,
        [task] { DropChain(task); });
}

}  // namespace detail
}  // namespace zv
