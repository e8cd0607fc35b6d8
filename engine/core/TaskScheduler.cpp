#include "engine/core/TaskScheduler.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Task.h"
#include "engine/core/WorkerLane.h"

#include <chrono>
#include <thread>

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

bool TaskScheduler::Drain(double timeoutSeconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeoutSeconds);
    for (;;) {
        RunContinuations();
        if (Outstanding() == 0) return true;
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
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

void SubmitTaskWork(std::function<void()> work, std::coroutine_handle<> continuation, WorkerLane* lane) {
    TaskScheduler& tasks = Engine::Current().Tasks();
    MainThreadQueue* queue = &tasks.MainThread();
    auto job = [work = std::move(work), continuation, queue] {
        work();
        // mutable: resume() is not const in libc++ 13.
        queue->Post([continuation]() mutable { continuation.resume(); });
    };
    if (lane != nullptr) {
        lane->Submit(std::move(job));
    } else {
        tasks.Workers().Submit(std::move(job));
    }
}

}  // namespace detail
}  // namespace zv
