#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

namespace zv {

// Work handed to the main thread from any thread; the engine runs it once per frame. Each action
// has a place in line, taken when it is posted or reserved ahead (a worker job reserves its
// continuation's place when it is handed in), and a batch runs in that order, never in the order
// the threads happened to finish. Headless frames run only what was due at the end of the frame
// before (Seal), so an action posted during a frame never runs in that same frame.
class MainThreadQueue {
public:
    // A place in line for an action to be posted later (from any thread).
    std::uint64_t Reserve();
    void Post(std::function<void()> action);
    void PostAt(std::uint64_t place, std::function<void()> action);
    // Like PostAt; when the queue is dropped instead of run (DropAll), `drop` is called in place of
    // `action` (a task's continuation destroys its coroutine frames rather than resuming them).
    void PostAt(std::uint64_t place, std::function<void()> action, std::function<void()> drop);
    // Runs what was posted before the call, by place in line (later posts wait for the next call);
    // returns how many ran.
    size_t RunPending();
    // Makes what was posted so far due; RunDue runs only that.
    void Seal();
    size_t RunDue();
    size_t Size() const;
    // Runs nothing more: calls the drop of every action still queued and discards the rest (once no
    // thread can post any more, at the end of the engine). Returns how many actions there were.
    size_t DropAll();

private:
    struct Entry {
        std::uint64_t place;
        std::function<void()> action;
        std::function<void()> drop;
    };
    // Everything queued, due or not, leaving the queue empty.
    std::vector<Entry> TakeAll();
    static size_t RunBatch(std::vector<Entry>& batch);

    mutable std::mutex mutex_;
    std::vector<Entry> actions_;
    std::vector<Entry> due_;
    std::uint64_t next_ = 0;
};

}  // namespace zv
