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

// A few worker threads. Required jobs are taken before discardable ones (a save never queues
// behind pictures painted ahead), each kind in submission order. Jobs must not touch game state;
// they hand results back through the main-thread queue. Game code reaches them through the
// engine's asynchronous model (engine/core/Async.h, Task.h), never directly.
class WorkerPool {
public:
    using Clock = std::chrono::steady_clock;

    explicit WorkerPool(unsigned threads = 2);
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;
    // Join().
    ~WorkerPool();

    void Submit(std::function<void()> job, JobKind kind = JobKind::Required);
    // Like Submit; `dropped` is called instead of the job when the job is dropped unstarted
    // (CancelDiscardable), on the thread that drops it.
    void Submit(std::function<void()> job, JobKind kind, std::function<void()> dropped);
    // Jobs queued or running.
    size_t Pending() const;
    size_t Threads() const { return threads_.size(); }
    // Blocks until no job is queued or running, jobs submitted meanwhile (by other jobs too)
    // included; gives up at `deadline`. True when the pool went idle.
    bool WaitIdle(std::optional<Clock::time_point> deadline = std::nullopt);
    // Takes the oldest queued required job, if any, and runs it on the calling thread (at
    // shutdown the main thread lends a hand, so required work never waits for busy workers).
    // True when a job ran.
    bool RunQueuedRequired();
    // Drops the discardable jobs that have not started; returns how many were dropped.
    size_t CancelDiscardable();
    // Finishes the jobs already queued, then joins the threads. Idempotent.
    void Join();

private:
    struct Job {
        std::function<void()> run;
        std::function<void()> dropped;
    };
    void Run();
    // Runs `job` outside the lock, counted as running; `lock` is held on entry and on return.
    void RunCounted(std::function<void()> job, std::unique_lock<std::mutex>& lock);
    bool IdleLocked() const { return required_.empty() && discardable_.empty() && running_ == 0; }

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<Job> required_;
    std::deque<Job> discardable_;
    size_t running_ = 0;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace zv
