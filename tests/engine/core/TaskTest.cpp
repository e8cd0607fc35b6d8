/*
 * Follows coroutine tasks from a worker thread back to the main thread, and their exceptions to
 * whoever should receive them. After a worker job the rest of a task runs on the main thread, so
 * the tests step the engine until a condition holds. An exception is rethrown in the awaiting
 * coroutine if there is one; otherwise it goes to the unobserved handler, which logs by default.
 */
#include "engine/core/Engine.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Task.h"

#include <gtest/gtest.h>

#include <thread>

namespace zv {
namespace {

Task<int> Compute(std::thread::id* workerThread, std::thread::id* resumedOn) {
    const int v = co_await RunOnWorker([workerThread] {
        *workerThread = std::this_thread::get_id();
        return 20;
    });
    *resumedOn = std::this_thread::get_id();
    co_return v + 1;
}

Task<int> Outer(std::thread::id* w, std::thread::id* r) {
    const int inner = co_await Compute(w, r);
    co_return inner * 2;
}

TEST(Task, WorkRunsOffTheMainThreadAndResumesOnIt) {
    Engine engine;
    std::thread::id worker, resumed;
    Task<int> t = Outer(&worker, &resumed);
    // No frame has run since the call, so the continuation cannot have resumed yet, even if the
    // worker is already finished.
    EXPECT_FALSE(t.IsCompleted());
    ASSERT_TRUE(engine.RunUntil([&] { return t.IsCompleted(); }, 600));
    // The worker returns 20, Compute adds 1 and Outer doubles it: 21 * 2 = 42.
    EXPECT_EQ(t.Result(), 42);
    EXPECT_NE(worker, std::this_thread::get_id());
    EXPECT_EQ(resumed, std::this_thread::get_id());
}

TEST(Task, ForgottenTaskThatFailsReachesTheUnobservedHandler) {
    Engine engine;
    std::string seen;
    engine.Tasks().SetUnobservedHandler([&](std::exception_ptr e) {
        try {
            std::rethrow_exception(e);
        } catch (const std::exception& ex) {
            seen = ex.what();
        }
    });
    // Forget gives up the only handle to the task, so no one can await the failure and it is left
    // to the handler.
    [&]() -> Task<> { co_await RunOnWorker([] { throw std::runtime_error("disk on fire"); }); }().Forget();
    engine.RunUntil([&] { return !seen.empty(); }, 600);
    EXPECT_EQ(seen, "disk on fire");
}

TEST(Task, DefaultUnobservedHandlerLogs) {
    Engine engine;
    LogCapture log;
    {
        Task<> t = []() -> Task<> {
            throw std::runtime_error("sync failure");
            // Never reached, but it makes the lambda a coroutine. Without it the exception would
            // fly straight into the test instead of being stored in the task.
            co_return;
        }();
        // dropped unobserved
    }
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Unobserved task exception: sync failure"));
}

TEST(Task, AwaitedExceptionIsObservedNotReported) {
    Engine engine;
    bool reported = false;
    engine.Tasks().SetUnobservedHandler([&](std::exception_ptr) { reported = true; });
    auto failing = []() -> Task<int> {
        co_await RunOnWorker([] { return 0; });
        throw std::runtime_error("x");
    };
    bool caught = false;
    auto outer = [&]() -> Task<> {
        try {
            co_await failing();
        } catch (const std::exception&) {
            caught = true;
        }
    };
    Task<> t = outer();
    engine.RunUntil([&] { return t.IsCompleted(); }, 600);
    EXPECT_TRUE(caught);
    // The inner task was destroyed at the end of the co_await expression, so a report for it would
    // have been made by now.
    EXPECT_FALSE(reported);
}

TEST(Task, ShutdownWaitsForPendingWork) {
    bool finished = false;
    {
        Engine engine;
        [](bool* f) -> Task<> {
            co_await RunOnWorker([] { std::this_thread::sleep_for(std::chrono::milliseconds(100)); });
            *f = true;
        }(&finished)
                           .Forget();
        // The test runs no frames itself, so Shutdown alone must wait for the 100 ms job and also
        // run the continuation that sets the flag.
        engine.Shutdown();
        EXPECT_TRUE(finished);
    }
}

}  // namespace
}  // namespace zv
