/*
 * Checks that a lane runs its jobs one after another in the order requested, although the pool
 * beneath it has several workers, and that the awaiting coroutines resume in that same order. Jobs
 * write to plain, unlocked variables, which holds only as long as the lane never overlaps them;
 * the test reads these after Shutdown. A job that throws passes its exception to its own awaiter
 * and does not block the next one.
 */
#include "engine/core/Engine.h"
#include "engine/core/Task.h"
#include "engine/core/WorkerLane.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

namespace zv {
namespace {

Task<> Job(WorkerLane& lane, int id, std::vector<int>* order, std::atomic<int>* running, int* mostAtOnce,
           std::vector<int>* resumed) {
    auto work = [id, order, running, mostAtOnce] {
        const int now = ++*running;
        if (now > *mostAtOnce) *mostAtOnce = now;
        // The pause stretches each job, so that two running at once would meet here and push the
        // count above 1.
        std::this_thread::sleep_for(std::chrono::microseconds(300));
        order->push_back(id);  // safe: the lane runs one job at a time
        --*running;
    };
    co_await lane.Run(std::move(work));
    resumed->push_back(id);
}

TEST(WorkerLane, JobsRunOneAtATimeInRequestOrderAndShutdownWaitsForThem) {
    std::vector<int> order, resumed;
    std::atomic<int> running = 0;
    int mostAtOnce = 0;
    {
        Engine engine(EngineConfig{.seed = 1, .workerThreads = 4});
        WorkerLane lane;
        for (int i = 0; i < 30; ++i) Job(lane, i, &order, &running, &mostAtOnce, &resumed).Forget();
        EXPECT_GT(engine.Tasks().Outstanding(), 0u);
        // The coroutines hold the lane by reference, so they must finish while it still exists;
        // this call drains them before the scope ends.
        engine.Shutdown();
        EXPECT_EQ(engine.Tasks().Outstanding(), 0u);
    }
    std::vector<int> expected(30);
    for (int i = 0; i < 30; ++i) expected[static_cast<size_t>(i)] = i;
    EXPECT_EQ(order, expected);
    EXPECT_EQ(resumed, expected);
    EXPECT_EQ(mostAtOnce, 1);
}

TEST(WorkerLane, FailingJobReachesItsAwaiterAndTheLaneGoesOn) {
    Engine engine(EngineConfig{.seed = 1});
    WorkerLane lane;
    bool caught = false, after = false;
    auto failing = [&]() -> Task<> {
        try {
            co_await lane.Run([] { throw std::runtime_error("full"); });
        } catch (const std::runtime_error&) {
            caught = true;
        }
    };
    auto next = [&]() -> Task<> {
        // This job is requested after the failing one, so getting 7 back shows that the lane moved
        // past the exception.
        const int v = co_await lane.Run([] { return 7; });
        after = v == 7;
    };
    failing().Forget();
    next().Forget();
    ASSERT_TRUE(engine.RunUntil([&] { return caught && after; }, 600));
}

}  // namespace
}  // namespace zv
