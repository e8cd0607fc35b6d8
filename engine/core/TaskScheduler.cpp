#include "engine/core/TaskScheduler.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Task.h"
#include "engine/core/WorkerLane.h"

#include <chrono>

namespace zv {
namespace {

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

void TaskScheduler::Run(std::function<void()> work, std::function<void()> then, JobKind kind,
                        WorkerLane* lane) {
    const std::uint64_t place = mainThread_.Reserve();
    auto job = [work = std::move(work), then = std::move(then), place, queue = &mainThread_]() mutable {
        try {
            work();
        } catch (const std::exception& e) {
            Log::Error("[TaskScheduler::Run] Worker job failed: {}", e.what());
        } catch (...) {
            Log::Error("[TaskScheduler::Run] Worker job failed with an unknown exception");
        }
        work = nullptr;  // what it captured is released on the worker, before the continuation runs
        if (then) queue->PostAt(place, std::move(then));
    };
    if (lane != nullptr) {
        lane->Submit(std::move(job));
    } else {
        workers_.Submit(std::move(job), kind);
    }
}

bool TaskScheduler::Drain(double timeoutSeconds) {
    const auto deadline = WorkerPool::Clock::now() + std::chrono::duration_cast<WorkerPool::Clock::duration>(
                                                         std::chrono::duration<double>(timeoutSeconds));
    for (;;) {
        RunContinuations();
        if (Outstanding() == 0) return true;
        if (!workers_.WaitIdle(deadline)) return false;
    }
}

TaskScheduler::UnobservedHandler TaskScheduler::SetUnobservedHandler(UnobservedHandler handler) {
    std::swap(handler, unobserved_);
    return handler;
}

void TaskScheduler::ReportUnobserved(std::exception_ptr exception) const {
    if (unobserved_) unobserved_(exception);
}

namespace detail {

void ReportUnobservedTaskException(std::exception_ptr exception) {
    if (Engine::HasCurrent()) {
        Engine::Current().Tasks().ReportUnobserved(exception);
    } else {
        LogUnobserved(exception);
    }
}

void SubmitTaskWork(std::function<void()> work, std::coroutine_handle<> continuation, TaskPromiseBase* task,
                    WorkerLane* lane, JobKind kind) {
    Engine::Current().Tasks().Run(
        std::move(work), [continuation, task] { ResumeOrDrop(continuation, task); }, kind, lane);
}

}  // namespace detail
}  // namespace zv
