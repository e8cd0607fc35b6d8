/*
 * Collects callbacks under a mutex and runs them in batches sorted by place number. New entries
 * land in actions_; Seal moves them to due_, which is all that RunDue takes, while RunPending and
 * DropAll empty both lists. Batches are moved out under the lock and run after it is released, so
 * an action may itself post without deadlocking.
 */
#include "engine/core/MainThreadQueue.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <iterator>

namespace zv {

// Shares its counter with Post. If this returns 5 and a Post then takes 6, a later PostAt(5) still
// runs first, provided both land in the same batch.
std::uint64_t MainThreadQueue::Reserve() {
    std::lock_guard lock(mutex_);
    return next_++;
}

void MainThreadQueue::Post(std::function<void()> action) {
    std::lock_guard lock(mutex_);
    actions_.push_back({next_++, std::move(action), {}});
}

void MainThreadQueue::PostAt(std::uint64_t place, std::function<void()> action) {
    PostAt(place, std::move(action), {});
}

void MainThreadQueue::PostAt(std::uint64_t place, std::function<void()> action, std::function<void()> drop) {
    std::lock_guard lock(mutex_);
    actions_.push_back({place, std::move(action), std::move(drop)});
}

std::vector<MainThreadQueue::Entry> MainThreadQueue::TakeAll() {
    std::vector<Entry> batch;
    std::lock_guard lock(mutex_);
    batch.swap(due_);
    batch.insert(batch.end(), std::make_move_iterator(actions_.begin()),
                 std::make_move_iterator(actions_.end()));
    actions_.clear();
    return batch;
}

size_t MainThreadQueue::RunPending() {
    std::vector<Entry> batch = TakeAll();
    return RunBatch(batch);
}

void MainThreadQueue::Seal() {
    std::lock_guard lock(mutex_);
    // Appends rather than replaces, so entries sealed earlier but not yet run stay due.
    due_.insert(due_.end(), std::make_move_iterator(actions_.begin()),
                std::make_move_iterator(actions_.end()));
    actions_.clear();
}

size_t MainThreadQueue::RunDue() {
    std::vector<Entry> batch;
    {
        std::lock_guard lock(mutex_);
        batch.swap(due_);
    }
    return RunBatch(batch);
}

size_t MainThreadQueue::RunBatch(std::vector<Entry>& batch) {
    std::sort(batch.begin(), batch.end(), [](const Entry& a, const Entry& b) { return a.place < b.place; });
    for (Entry& entry : batch) {
        // Catching per entry lets the rest of the batch run after one action throws; the failed
        // one still counts in the result.
        try {
            entry.action();
        } catch (const std::exception& e) {
            Log::Error("[MainThreadQueue::RunPending] Action failed: {}", e.what());
        }
    }
    return batch.size();
}

size_t MainThreadQueue::DropAll() {
    std::vector<Entry> batch = TakeAll();
    for (Entry& entry : batch) {
        // Destroys the action and whatever it captured before drop runs.
        entry.action = nullptr;
        if (entry.drop) entry.drop();
    }
    return batch.size();
}

size_t MainThreadQueue::Size() const {
    std::lock_guard lock(mutex_);
    return actions_.size() + due_.size();
}

}  // namespace zv
