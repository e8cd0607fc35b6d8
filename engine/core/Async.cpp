#include "engine/core/Async.h"

#include "engine/core/Engine.h"

#include <atomic>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>

namespace zv {
namespace {

// The indices of one ParallelFor, taken by whoever is free.
struct Share {
    const std::function<void(size_t)>* body;
    size_t count;
    std::atomic<size_t> next{0};
    std::mutex mutex;
    std::condition_variable finished;
    size_t done = 0;
    std::exception_ptr failure;

    // Runs one index; false when none is left.
    bool RunNext() {
        const size_t i = next++;
        if (i >= count) return false;
        std::exception_ptr thrown;
        try {
            (*body)(i);
        } catch (...) {
            thrown = std::current_exception();
        }
        {
            std::lock_guard lock(mutex);
            if (thrown && !failure) failure = thrown;
            ++done;
        }
        finished.notify_all();
        return true;
    }
};

}  // namespace

void RunInBackground(std::function<void()> work, std::function<void()> then, JobKind kind) {
    Engine::Current().Tasks().Run(std::move(work), std::move(then), kind);
}

void ParallelFor(size_t count, const std::function<void(size_t)>& body) {
    if (count == 0) return;
    auto share = std::make_shared<Share>();
    share->body = &body;
    share->count = count;
    WorkerPool& workers = Engine::Current().Tasks().Workers();
    // One helper job per index beyond the caller's own, at most one per worker thread.
    const size_t helpers = std::min(count - 1, workers.Threads());
    for (size_t h = 0; h < helpers; ++h)
        workers.Submit([share] {
            while (share->RunNext()) {
            }
        });
    while (share->RunNext()) {
    }
    std::unique_lock lock(share->mutex);
    share->finished.wait(lock, [&] { return share->done == count; });
    if (share->failure) std::rethrow_exception(share->failure);
}

}  // namespace zv
