#include "engine/core/WorkerPool.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace zv {

WorkerPool::WorkerPool(unsigned threads) {
    for (unsigned i = 0; i < threads; ++i) threads_.emplace_back([this] { Run(); });
}

WorkerPool::~WorkerPool() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (auto& t : threads_) t.join();
}

void WorkerPool::Submit(std::function<void()> job, JobKind kind) {
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back({std::move(job), kind});
    }
    wake_.notify_one();
}

size_t WorkerPool::Pending() const {
    std::lock_guard lock(mutex_);
    return jobs_.size() + running_;
}

bool WorkerPool::WaitIdle(std::optional<Clock::time_point> deadline) {
    std::unique_lock lock(mutex_);
    const auto isIdle = [this] { return jobs_.empty() && running_ == 0; };
    if (!deadline) {
        idle_.wait(lock, isIdle);
        return true;
    }
    return idle_.wait_until(lock, *deadline, isIdle);
}

size_t WorkerPool::CancelDiscardable() {
    std::lock_guard lock(mutex_);
    const size_t before = jobs_.size();
    std::erase_if(jobs_, [](const Job& job) { return job.kind == JobKind::Discardable; });
    const size_t dropped = before - jobs_.size();
    if (jobs_.empty() && running_ == 0) idle_.notify_all();
    return dropped;
}

void WorkerPool::Run() {
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            if (jobs_.empty()) return;  // stopping and nothing left
            job = std::move(jobs_.front().run);
            jobs_.pop_front();
            ++running_;
        }
        try {
            job();
        } catch (const std::exception& e) {
            Log::Error("[WorkerPool::Run] Job failed: {}", e.what());
        } catch (...) {
            Log::Error("[WorkerPool::Run] Job failed with an unknown exception");
        }
        job = nullptr;  // what it captured goes before the pool can count as idle
        std::lock_guard lock(mutex_);
        --running_;
        if (running_ == 0 && jobs_.empty()) idle_.notify_all();
    }
}

}  // namespace zv
