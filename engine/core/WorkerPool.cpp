#include "engine/core/WorkerPool.h"

#include "engine/core/Log.h"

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

void WorkerPool::Submit(std::function<void()> job) {
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
}

size_t WorkerPool::Pending() const {
    std::lock_guard lock(mutex_);
    return jobs_.size() + running_;
}

void WorkerPool::Run() {
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            if (jobs_.empty()) return;  // stopping and nothing left
            job = std::move(jobs_.front());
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
        std::lock_guard lock(mutex_);
        --running_;
    }
}

}  // namespace zv
