#pragma once

#include "engine/core/Task.h"

#include <functional>
#include <memory>

namespace zv {

// Worker jobs that must not overlap: they run one at a time, in the order they were handed in, on
// the running engine's worker threads (for example writes to one file, so the last one requested
// is the one that stays). While jobs are queued one worker job is in flight, so the engine's
// outstanding-task count and its shutdown wait cover them. Safe to use from any thread.
class WorkerLane {
public:
    WorkerLane();

    // co_await lane.Run(fn): like RunOnWorker(fn), after the lane's earlier jobs.
    template <typename Fn>
    auto Run(Fn fn) {
        return detail::WorkerAwaiter<Fn>{std::move(fn), this};
    }
    void Submit(std::function<void()> job);

private:
    struct State;
    static void RunQueued(State& state);

    std::shared_ptr<State> state_;
};

}  // namespace zv
