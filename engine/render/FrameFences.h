#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>

namespace zv {

// Keeps at most kMostQueued presented frames waiting for the GPU: a fence after every present, and
// before one more frame would wait behind them, a wait for the oldest. A GL renderer otherwise
// queues frames without bound when vertical sync is ignored (SDL's offscreen driver: 1.6 GiB and
// seconds-long stalls inside the present seen); the other renderers present synchronously.
class FrameFences {
public:
    static constexpr size_t kMostQueued = 2;
    static constexpr std::uint64_t kWaitNanoseconds = 1'000'000'000;

    // The fence calls of a GL context (or stand-ins in tests).
    struct Api {
        std::function<void*()> fence;
        // True once the fence has signalled (false: the wait timed out or failed).
        std::function<bool(void*, std::uint64_t nanoseconds)> wait;
        std::function<void(void*)> remove;
    };
    // The fence calls of the current GL context; nothing when it has none (no GL, or no sync
    // objects before GL 3.2 / ARB_sync).
    static std::optional<Api> ForCurrentGlContext();

    explicit FrameFences(Api api) : api_(std::move(api)) {}
    FrameFences(const FrameFences&) = delete;
    FrameFences& operator=(const FrameFences&) = delete;
    ~FrameFences();

    // Right after a present.
    void AfterPresent();
    size_t InFlight() const { return fences_.size(); }

private:
    Api api_;
    std::deque<void*> fences_;
};

}  // namespace zv
