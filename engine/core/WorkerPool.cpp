/*
 * Runs submitted jobs on a fixed set of threads fed from two queues, required and discardable. One
 * mutex guards the queues, the running count and the stop flag; wake_ tells workers about new work
 * or stopping, and idle_ tells WaitIdle that nothing is queued or running.
 */
#include "engine/core/WorkerPool.h"

#include "engine/core/Log.h"

namespace zv {

WorkerPool::WorkerPool(unsigned threads) {
    for (unsigned i = 0; i < threads; ++i) threads_.emplace_back([this] { Run(); });
}

WorkerPool::~WorkerPool() {
    Join();
}

void WorkerPool::Join() {
    {
        std::lock_guard lock(mutex_);
        // Set under the lock so that a worker can't miss it between testing its wait condition and
        // going to sleep.
        stopping_ = true;
    }
    wake_.notify_all();
    for (auto& t : threads_)
        if (t.joinable()) t.join();
}

void WorkerPool::Submit(std::function<void()> job, JobKind kind) {
    Submit(std::move(job), kind, {});
}

void WorkerPool::Submit(std::function<void()> job, JobKind kind, std::function<void()> dropped) {
    {
        std::lock_guard lock(mutex_);
        auto& queue = kind == JobKind::Required ? required_ : discardable_;
        queue.push_back({std::move(job), std::move(dropped)});
    }
    wake_.notify_one();
}

size_t WorkerPool::Pending() const {
    std::lock_guard lock(mutex_);
    return required_.size() + discardable_.size() + running_;
}

bool WorkerPool::WaitIdle(std::optional<Clock::time_point> deadline) {
    std::unique_lock lock(mutex_);
    const auto isIdle = [this] { return IdleLocked(); };
    if (!deadline) {
        idle_.wait(lock, isIdle);
        return true;
    }
    return idle_.wait_until(lock, *deadline, isIdle);
}

bool WorkerPool::RunQueuedRequired() {
    std::unique_lock lock(mutex_);
    if (required_.empty()) return false;
    std::function<void()> job = std::move(required_.front().run);
    required_.pop_front();
    RunCounted(std::move(job), lock);
    return true;
}

size_t WorkerPool::CancelDiscardable() {
    // The jobs are moved out first, so that their callbacks and destructors run without the lock
    // and may call the pool.
    std::deque<Job> dropped;
    {
        std::lock_guard lock(mutex_);
        dropped.swap(discardable_);
        // If no job is running, none will finish later to wake the waiters, so it has to happen
        // here.
        if (IdleLocked()) idle_.notify_all();
    }
    for (Job& job : dropped) {
        // Frees what the job captured before its dropped callback is called.
        job.run = nullptr;
        if (job.dropped) job.dropped();
    }
    return dropped.size();
}

void WorkerPool::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !required_.empty() || !discardable_.empty(); });
        // Chosen anew for each job, so a required job submitted meanwhile goes ahead of
        // discardable ones already waiting.
        auto& queue = !required_.empty() ? required_ : discardable_;
        if (queue.empty()) return;  // stopping and nothing left
        std::function<void()> job = std::move(queue.front().run);
        queue.pop_front();
        RunCounted(std::move(job), lock);
    }
}

// The caller has already taken the job off its queue under this lock. Raising the count before
// unlocking leaves no moment in which the job is neither queued nor running, so WaitIdle can't
// return early.
void WorkerPool::RunCounted(std::function<void()> job, std::unique_lock<std::mutex>& lock) {
    ++running_;
    lock.unlock();
    try {
        job();
    } catch (const std::exception& e) {
        Log::Error("[WorkerPool::Run] Job failed: {}", e.what());
    } catch (...) {
        Log::Error("[WorkerPool::Run] Job failed with an unknown exception");
    }
    job = nullptr;  // what it captured goes before the pool can count as idle
    lock.lock();
    --running_;
    if (IdleLocked()) idle_.notify_all();
}

}  // namespace zv
