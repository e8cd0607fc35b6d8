#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace zv {

// A few worker threads that run jobs in submission order per thread pick-up. Jobs must not touch
// game state; they hand results back through the main-thread queue.
class WorkerPool {
public:
    explicit WorkerPool(unsigned threads = 2);
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;
    // Finishes the jobs already queued, then joins the threads.
    ~WorkerPool();

    void Submit(std::function<void()> job);
    // Jobs queued or running.
    size_t Pending() const;

private:
    void Run();

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;
    size_t running_ = 0;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace zv
