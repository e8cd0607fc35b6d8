/*
 * Serializes jobs on top of the shared worker pool. Submit queues a job and starts a runner on the
 * pool if none is active; the runner, RunQueued, takes jobs one by one until the queue is empty.
 */
#include "engine/core/WorkerLane.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

#include <deque>
#include <mutex>

namespace zv {

struct WorkerLane::State {
    std::mutex mutex;
    std::deque<std::function<void()>> jobs;
    bool running = false;  // a worker job is taking jobs off the queue
};

WorkerLane::WorkerLane() : state_(std::make_shared<State>()) {}

void WorkerLane::Submit(std::function<void()> job) {
    bool start = false;
    {
        std::lock_guard lock(state_->mutex);
        state_->jobs.push_back(std::move(job));
        // The flag is read and set under the lock that guards the queue, so only the caller that
        // finds it false starts a runner.
        start = !std::exchange(state_->running, true);
    }
    // The worker job keeps the state alive even if the lane goes away first.
    if (start) Engine::Current().Tasks().Workers().Submit([state = state_] { RunQueued(*state); });
}

void WorkerLane::RunQueued(State& state) {
    for (;;) {
        std::function<void()> job;
        {
            std::lock_guard lock(state.mutex);
            if (state.jobs.empty()) {
                // Cleared under the same lock as the empty check. Otherwise a job submitted in
                // between would see a runner that is about to leave, and would stay queued.
                state.running = false;
                return;
            }
            job = std::move(state.jobs.front());
            state.jobs.pop_front();
        }
        try {
            // Runs without the lock, so a job may submit to its own lane. A failure is logged and
            // the next job still runs.
            job();
        } catch (const std::exception& e) {
            Log::Error("[WorkerLane::RunQueued] Job failed: {}", e.what());
        } catch (...) {
            Log::Error("[WorkerLane::RunQueued] Job failed with an unknown exception");
        }
    }
}

}  // namespace zv
