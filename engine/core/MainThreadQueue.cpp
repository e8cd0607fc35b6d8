#include "engine/core/MainThreadQueue.h"

#include "engine/core/Log.h"

namespace zv {

void MainThreadQueue::Post(std::function<void()> action) {
    std::lock_guard lock(mutex_);
    actions_.push_back(std::move(action));
}

size_t MainThreadQueue::RunPending() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(mutex_);
        batch.swap(actions_);
    }
    for (auto& action : batch) {
        try {
            action();
        } catch (const std::exception& e) {
            Log::Error("[MainThreadQueue::RunPending] Action failed: {}", e.what());
        }
    }
    return batch.size();
}

size_t MainThreadQueue::Size() const {
    std::lock_guard lock(mutex_);
    return actions_.size();
}

}  // namespace zv
