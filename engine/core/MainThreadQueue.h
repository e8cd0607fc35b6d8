#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace zv {

// Work handed to the main thread from any thread; the engine runs it once per frame.
class MainThreadQueue {
public:
    void Post(std::function<void()> action);
    // Runs what was posted before the call (later posts wait for the next call); returns how many ran.
    size_t RunPending();
    size_t Size() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> actions_;
};

}  // namespace zv
