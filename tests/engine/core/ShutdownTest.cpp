// The end of a run: required work (a save) goes first and is waited for; work that can never land
// is dropped without leaking its coroutine frames.
#include "engine/core/Async.h"
#include "engine/core/Engine.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Task.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace zv {
namespace {

using namespace std::chrono_literals;

// Jobs outlive a frame in a window; headless frames would wait for them.
EngineConfig Windowed(unsigned workers) {
    EngineConfig config{.seed = 1, .workerThreads = workers};
    config.headless = false;
    return config;
}

// A job that keeps its worker until `until` holds.
std::function<void()> Busy(const std::function<bool()>& until, std::atomic<int>* started = nullptr) {
    return [until, started] {
        if (started != nullptr) ++*started;
        while (!until()) std::this_thread::sleep_for(1ms);
    };
}

void WaitUntilStarted(const std::atomic<int>& started, int count) {
    while (started < count) std::this_thread::yield();
}

TEST(WorkerPoolOrder, RequiredJobsAreTakenBeforeDiscardableOnesQueuedEarlier) {
    Engine engine(Windowed(1));
    std::atomic<bool> release = false;
    std::mutex mutex;
    std::vector<std::string> order;
    auto record = [&](std::string what) {
        return [&, what] {
            std::lock_guard lock(mutex);
            order.push_back(what);
        };
    };
    RunInBackground(Busy([&] { return release.load(); }));
    RunInBackground(record("picture 1"), {}, JobKind::Discardable);
    RunInBackground(record("picture 2"), {}, JobKind::Discardable);
    RunInBackground(record("save 1"));
    RunInBackground(record("save 2"));
    release = true;
    ASSERT_TRUE(engine.Tasks().Drain(60.0));
    EXPECT_EQ(order, (std::vector<std::string>{"save 1", "save 2", "picture 1", "picture 2"}));
}

// Every worker is busy with a picture that would only end once the save is written: the quit
// writes it on the main thread instead of waiting behind them.
TEST(Shutdown, WritesAQueuedSaveItselfWhileEveryWorkerIsBusy) {
    std::atomic<bool> saved = false, shutdownReturned = false;
    bool savedInTime = false;
    std::thread::id savedOn;
    {
        Engine engine(Windowed(3));
        std::atomic<int> started = 0;
        for (int i = 0; i < 3; ++i)
            RunInBackground(Busy([&] { return saved || shutdownReturned; }, &started), {},
                            JobKind::Discardable);
        WaitUntilStarted(started, 3);
        RunInBackground([&] {
            savedOn = std::this_thread::get_id();
            saved = true;
        });
        engine.Shutdown(5.0);  // ends at once when right; after the bound when not
        savedInTime = saved;
        shutdownReturned = true;
    }
    EXPECT_TRUE(savedInTime);
    EXPECT_EQ(savedOn, std::this_thread::get_id());
}

// Counts its destructions: a coroutine frame holding one was destroyed, not leaked.
struct FrameGuard {
    std::atomic<int>* destroyed;
    ~FrameGuard() { ++*destroyed; }
};

Task<> Inner(std::atomic<int>* destroyed, bool* continued, std::function<void()> work, JobKind kind) {
    const FrameGuard guard{destroyed};
    co_await RunOnWorker(std::move(work), kind);
    *continued = true;
}

Task<> Outer(std::atomic<int>* destroyed, bool* continued, std::function<void()> work, JobKind kind) {
    const FrameGuard guard{destroyed};
    co_await Inner(destroyed, continued, std::move(work), kind);
    *continued = true;
}

// A task whose worker job never lands (dropped unstarted, or still running when the quit gave up)
// never continues, and both frames of its chain are destroyed (the sanitizer build reports a leak
// if not).
TEST(Shutdown, DropsTheChainsOfTasksWhoseWorkNeverLands) {
    struct Case {
        const char* name;
        JobKind kind;
        double bound;
        const char* logged;
    };
    const Case cases[] = {
        {"a picture queued behind a busy worker", JobKind::Discardable, 5.0, nullptr},
        {"a write still running when the bound ran out", JobKind::Required, 0.0,
         "did not finish within 0 s; they are abandoned"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::atomic<int> destroyed = 0;
        bool continued = false;
        std::atomic<bool> release = false;
        {
            LogCapture log;
            Engine engine(Windowed(1));
            // The picture waits behind a job that ends once the picture's chain is gone.
            std::atomic<int> started = 0;
            if (c.kind == JobKind::Discardable)
                RunInBackground(Busy([&] { return release || destroyed == 2; }, &started));
            auto work = c.kind == JobKind::Discardable ? std::function<void()>([] {})
                                                       : Busy([&] { return release.load(); }, &started);
            Outer(&destroyed, &continued, work, c.kind).Forget();
            WaitUntilStarted(started, 1);  // on the worker, not left for the quit to run
            engine.Shutdown(c.bound);
            release = true;
            if (c.logged != nullptr) {
                EXPECT_TRUE(log.Contains(LogLevel::Error, c.logged));
            }
        }
        EXPECT_FALSE(continued);
        EXPECT_EQ(destroyed, 2);
    }
}

}  // namespace
}  // namespace zv
