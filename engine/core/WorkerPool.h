#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace zv {

// What a job is worth when the application ends: a required one (a write, a read whose result
// matters) is waited for; a discardable one (a picture or a sound made ahead of need) is dropped
// if it has not started yet.
enum class JobKind { Required, Discardable };

// A few worker threads that take jobs in submission order. Jobs must not touch game state; they
// hand results back through the main-thread queue. Game code reaches them through the engine's
// asynchronous model (engine/core/Async.h, Task.h), never directly.
class WorkerPool {
public:
    using Clock = std::chrono::steady_clock;

    explicit WorkerPool(unsigned threads = 2);
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;
    // Finishes the jobs already queued, then joins the threads.
    ~WorkerPool();

    void Submit(std::function<void()> job, JobKind kind = JobKind::Required);
    // Jobs queued or running.
    size_t Pending() const;
    size_t Threads() const { return threads_.size(); }
    // Blocks until no job is queued or running, jobs submitted meanwhile (by other jobs too)
    // included; gives up at `deadline`. True when the pool went idle.
    bool WaitIdle(std::optional<Clock::time_point> deadline = std::nullopt);
    // Drops the discardable jobs that have not started; returns how many were dropped.
    size_t CancelDiscardable();

private:
    struct Job {
        std::function<void()> run;
        JobKind kind;
    };
    void Run();

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<Job> jobs_;
    size_t running_ = 0;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace zv
