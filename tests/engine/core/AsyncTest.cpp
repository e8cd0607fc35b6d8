// The engine's asynchronous model: when worker results land in a headless run, owner-bound tasks,
// background work with a main-thread continuation, and the parallel-for.
#include "engine/core/Async.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Task.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

namespace zv {
namespace {

using namespace std::chrono_literals;

// Jobs that finish in the reverse of the order they were handed in: the later, the quicker.
TEST(HeadlessRule, ResultsLandOnTheNextFrameInTheOrderTheJobsWereHandedIn) {
    Engine engine(EngineConfig{.seed = 1, .workerThreads = 4});
    std::vector<int> landed;
    std::vector<unsigned long long> landedOnFrame;
    for (int i = 0; i < 4; ++i) {
        RunInBackground([i] { std::this_thread::sleep_for(std::chrono::milliseconds(40 - 10 * i)); },
                        [&, i] {
                            landed.push_back(i);
                            landedOnFrame.push_back(Time::frameCount());
                        });
    }
    engine.RunFrames(1);
    EXPECT_TRUE(landed.empty());  // finished with the frame, still waiting for their place
    EXPECT_EQ(engine.Tasks().Outstanding(), 4u);
    engine.RunFrames(1);
    EXPECT_EQ(landed, (std::vector<int>{0, 1, 2, 3}));
    ASSERT_EQ(landedOnFrame.size(), 4u);
    EXPECT_EQ(landedOnFrame, std::vector<unsigned long long>(4, landedOnFrame.front()));
}

// Hands in a quick job on its first Update and gives it ample time to finish before the frame
// reaches its place for continuations.
class QuickJobStarter : public Component {
public:
    unsigned long long startedOn = 0;
    unsigned long long landedOn = 0;
    void Update() override {
        if (startedOn != 0) return;
        startedOn = Time::frameCount();
        RunInBackground([] {}, [this] { landedOn = Time::frameCount(); });
        std::this_thread::sleep_for(20ms);
    }
};

TEST(HeadlessRule, AJobThatFinishesEarlyStillLandsOnTheNextFrame) {
    Engine engine(EngineConfig{.seed = 1});
    auto* starter = GameObject::Create("Starter")->AddComponent<QuickJobStarter>();
    engine.RunFrames(3);
    ASSERT_NE(starter->startedOn, 0u);
    EXPECT_EQ(starter->landedOn, starter->startedOn + 1);
}

// A task's chain of waits takes one frame per worker job, whatever the jobs cost.
TEST(HeadlessRule, EachWorkerStepOfATaskTakesExactlyOneFrame) {
    Engine engine(EngineConfig{.seed = 1});
    int steps = 0;
    [](int* s) -> Task<> {
        for (int i = 0; i < 3; ++i) {
            co_await RunOnWorker([i] { std::this_thread::sleep_for(std::chrono::milliseconds(5 * i)); });
            ++*s;
        }
    }(&steps)
                      .Forget();
    for (int frame = 1; frame <= 3; ++frame) {
        engine.RunFrames(1);
        EXPECT_EQ(steps, frame - 1) << "after frame " << frame;
    }
    engine.RunFrames(1);
    EXPECT_EQ(steps, 3);
}

class Owner : public Component {};

Task<int> SlowValue(std::atomic<bool>* workerRan) {
    const int v = co_await RunOnWorker([workerRan] {
        std::this_thread::sleep_for(5ms);
        *workerRan = true;
        return 7;
    });
    co_return v;
}

// A chain of tasks started for an owner: the outer waits on an inner one that waits on a worker.
// `resumed` counts what ran after each wait; `alive` counts the frames' locals still held.
Task<> OwnedWork(std::atomic<bool>* workerRan, int* resumed, std::shared_ptr<int> alive) {
    const int v = co_await SlowValue(workerRan);
    ++*resumed;
    co_await RunOnWorker([] {});
    *resumed += v;
    alive.reset();
}

TEST(StartTask, ItsContinuationsRunWhileTheOwnerLives) {
    Engine engine(EngineConfig{.seed = 1});
    auto* owner = GameObject::Create("Owner")->AddComponent<Owner>();
    std::atomic<bool> workerRan = false;
    int resumed = 0;
    StartTask(owner, OwnedWork(&workerRan, &resumed, std::make_shared<int>(1)));
    engine.RunFrames(4);
    EXPECT_TRUE(workerRan);
    EXPECT_EQ(resumed, 8);
}

// Destroyed while a nested wait is under way: the job finishes, nothing after the wait runs, and
// every frame of the chain is freed (the locals are released; the sanitizer build sees any leak).
TEST(StartTask, AContinuationIsDroppedOnceTheOwnerIsDestroyed) {
    struct Case {
        const char* name;
        bool destroyGameObject;
        int framesBeforeDestroy;
        int expectedResumed;
    };
    for (const Case& c : {Case{"component, inner wait", false, 0, 0}, Case{"object, inner wait", true, 0, 0},
                          Case{"component, second wait", false, 1, 1}}) {
        SCOPED_TRACE(c.name);
        Engine engine(EngineConfig{.seed = 1});
        GameObject* object = GameObject::Create("Owner");
        auto* owner = object->AddComponent<Owner>();
        std::atomic<bool> workerRan = false;
        int resumed = 0;
        auto alive = std::make_shared<int>(1);
        std::weak_ptr<int> watch = alive;
        StartTask(owner, OwnedWork(&workerRan, &resumed, std::move(alive)));
        engine.RunFrames(c.framesBeforeDestroy);
        Object::Destroy(c.destroyGameObject ? static_cast<Object*>(object) : owner);
        engine.RunFrames(4);
        EXPECT_TRUE(workerRan);
        EXPECT_EQ(resumed, c.expectedResumed);
        EXPECT_TRUE(watch.expired());
        EXPECT_EQ(engine.Tasks().Outstanding(), 0u);
    }
}

TEST(StartTask, WithoutAnOwnerTheTaskStopsAtItsFirstWait) {
    Engine engine(EngineConfig{.seed = 1});
    std::atomic<bool> workerRan = false;
    int resumed = 0;
    StartTask(nullptr, OwnedWork(&workerRan, &resumed, nullptr));
    engine.RunFrames(3);
    EXPECT_TRUE(workerRan);
    EXPECT_EQ(resumed, 0);
}

TEST(StartTask, AFailureOfALiveOwnersTaskReachesTheUnobservedHandler) {
    Engine engine(EngineConfig{.seed = 1});
    LogCapture log;
    auto* owner = GameObject::Create("Owner")->AddComponent<Owner>();
    StartTask(owner, []() -> Task<> {
        co_await RunOnWorker([] {});
        throw std::runtime_error("owner's failure");
    }());
    engine.RunFrames(2);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Unobserved task exception: owner's failure"));
}

TEST(RunInBackground, TheContinuationRunsOnTheMainThreadEvenWhenTheWorkThrows) {
    Engine engine(EngineConfig{.seed = 1});
    LogCapture log;
    std::thread::id continuedOn;
    RunInBackground([] { throw std::runtime_error("paint failed"); },
                    [&] { continuedOn = std::this_thread::get_id(); });
    engine.RunFrames(2);
    EXPECT_EQ(continuedOn, std::this_thread::get_id());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "paint failed"));
}

// Shutdown drops the discardable jobs still queued behind a busy worker and waits for the rest.
TEST(RunInBackground, ShutdownDropsQueuedDiscardableWorkAndFinishesRequiredWork) {
    std::atomic<int> discardableRan = 0;
    std::atomic<bool> requiredRan = false;
    {
        Engine engine(EngineConfig{.seed = 1, .workerThreads = 1});
        RunInBackground([] { std::this_thread::sleep_for(20ms); });
        for (int i = 0; i < 20; ++i) RunInBackground([&] { ++discardableRan; }, {}, JobKind::Discardable);
        RunInBackground([&] { requiredRan = true; });
        engine.Shutdown();
    }
    EXPECT_EQ(discardableRan, 0);
    EXPECT_TRUE(requiredRan);
}

TEST(ParallelFor, EveryIndexRunsOnce) {
    Engine engine(EngineConfig{.seed = 1, .workerThreads = 3});
    std::vector<std::atomic<int>> calls(200);
    ParallelFor(calls.size(), [&](size_t i) { ++calls[i]; });
    for (size_t i = 0; i < calls.size(); ++i) EXPECT_EQ(calls[i], 1) << i;
}

// Every worker blocked until the loop is over: the caller does all the work itself.
TEST(ParallelFor, FinishesOnTheCallerAloneWhenTheWorkersAreBusy) {
    EngineConfig config{.seed = 1, .workerThreads = 2};
    config.headless = false;  // the blocked jobs outlive a frame
    Engine engine(config);
    std::atomic<bool> release = false;
    for (int i = 0; i < 2; ++i)
        RunInBackground([&] {
            while (!release) std::this_thread::sleep_for(1ms);
        });
    int sum = 0;  // only the caller can touch it: the workers never get an index
    ParallelFor(10, [&](size_t i) { sum += static_cast<int>(i); });
    EXPECT_EQ(sum, 45);
    release = true;
}

TEST(ParallelFor, TheFirstFailureIsRethrownAfterEveryCallHasEnded) {
    Engine engine(EngineConfig{.seed = 1, .workerThreads = 2});
    std::atomic<int> ended = 0;
    EXPECT_THROW(ParallelFor(50,
                             [&](size_t i) {
                                 ++ended;
                                 if (i == 3) throw std::runtime_error("bad index");
                             }),
                 std::runtime_error);
    EXPECT_EQ(ended, 50);
}

}  // namespace
}  // namespace zv
