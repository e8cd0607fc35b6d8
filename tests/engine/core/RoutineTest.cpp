/*
 * Drives coroutines owned by a component through an engine that is stepped by hand, so each wait
 * can be checked against a known stretch of frames. Starting a routine runs its body at once up to
 * the first wait, and later frames resume it. The lambda routines take pointers as parameters
 * instead of captures: parameters are copied into the coroutine frame, while captures would die
 * with the temporary lambda before the body resumes.
 */
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"

#include <gtest/gtest.h>

#include <vector>

namespace zv {
namespace {

class Host : public Component {};

Routine Steps(std::vector<std::string>* out) {
    out->push_back("begin");
    co_await WaitForSeconds{1.0f};
    out->push_back("scaled");
    co_await WaitForSecondsRealtime{1.0f};
    out->push_back("real");
}

TEST(Routine, RunsAtOnceUpToFirstWait) {
    Engine engine;
    std::vector<std::string> out;
    GameObject::Create("h")->AddComponent<Host>()->StartRoutine(Steps(&out));
    EXPECT_EQ(out, (std::vector<std::string>{"begin"}));
}

TEST(Routine, ScaledWaitsFreezeAtTimeScaleZeroAndRealTimeWaitsGoOn) {
    Engine engine;  // 1/60 s frames
    std::vector<std::string> out;
    Time::SetTimeScale(0.0f);
    GameObject::Create("h")->AddComponent<Host>()->StartRoutine([](std::vector<std::string>* o) -> Routine {
        co_await WaitForSecondsRealtime{0.5f};
        o->push_back("real");
        co_await WaitForSeconds{0.5f};
        o->push_back("scaled");
    }(&out));
    engine.RunSeconds(0.6);
    EXPECT_EQ(out, (std::vector<std::string>{"real"}));
    // Scaled time stands still at scale zero, so even ten more seconds of frames bring the second
    // wait no closer to its end.
    engine.RunSeconds(10);
    EXPECT_EQ(out, (std::vector<std::string>{"real"}));
    Time::SetTimeScale(1.0f);
    // The scaled wait counts only from here: 0.55 s is about 33 frames, a little more than the 30
    // that 0.5 s needs.
    engine.RunSeconds(0.55);
    EXPECT_EQ(out, (std::vector<std::string>{"real", "scaled"}));
}

TEST(Routine, WaitForSecondsEndsOnTheFirstFrameAtOrAfterItsTime) {
    Engine engine;
    int resumedAtFrame = -1;
    GameObject::Create("h")->AddComponent<Host>()->StartRoutine([](int* at) -> Routine {
        co_await WaitForSeconds{0.1f};
        *at = static_cast<int>(Time::frameCount());
    }(&resumedAtFrame));
    engine.RunFrames(10);
    EXPECT_EQ(resumedAtFrame, 6);  // 6 frames of 1/60 s reach 0.1 s
}

TEST(Routine, NestedRoutinesRunInSequence) {
    Engine engine;
    std::vector<std::string> out;
    GameObject::Create("h")->AddComponent<Host>()->StartRoutine([](std::vector<std::string>* o) -> Routine {
        co_await Steps(o);
        o->push_back("after");
    }(&out));
    // The inner routine waits 1 s scaled and then 1 s real, so 2.2 s leaves some slack. "after"
    // may appear only once the inner routine has run to its end.
    engine.RunSeconds(2.2);
    EXPECT_EQ(out, (std::vector<std::string>{"begin", "scaled", "real", "after"}));
}

TEST(Routine, WaitUntilIsTestedAtOnceAndThenOncePerFrame) {
    Engine engine;
    int tests = 0;
    bool flag = false;
    bool done = false;
    GameObject::Create("h")->AddComponent<Host>()->StartRoutine([](int* t, bool* f, bool* d) -> Routine {
        co_await WaitUntil{[t, f] {
            ++*t;
            return *f;
        }};
        *d = true;
    }(&tests, &flag, &done));
    EXPECT_EQ(tests, 1);
    engine.RunFrames(3);
    // One test when the routine started plus one in each of three frames makes 4.
    EXPECT_EQ(tests, 4);
    flag = true;
    engine.RunFrames(1);
    EXPECT_TRUE(done);
}

TEST(Routine, StoppingFromInsideTheRoutineIsSafe) {
    Engine engine;
    auto* host = GameObject::Create("h")->AddComponent<Host>();
    int after = 0;
    host->StartRoutine([](Host* h, int* a) -> Routine {
        co_await NextFrame{};
        // The body is still executing here, so its coroutine frame must outlive this call. The
        // stop takes hold at the next co_await, which is why the first increment happens and the
        // second does not.
        h->gameObject()->SetActive(false);  // stops this very routine
        ++*a;
        co_await NextFrame{};
        ++*a;
    }(host, &after));
    engine.RunFrames(5);
    EXPECT_EQ(after, 1);  // runs on to its next wait, then stops
    EXPECT_EQ(engine.Routines().RunningCount(), 0u);
}

// From a button, a contact or a test, between the routines' passes.
TEST(Routine, StoppingOneFromOutsideLeavesTheOthersRunning) {
    Engine engine;
    auto* host = GameObject::Create("h")->AddComponent<Host>();
    int fired = 0;
    const RoutineId first = host->Invoke([&fired] { fired += 1; }, 0.1f);
    host->Invoke([&fired] { fired += 10; }, 0.1f);
    host->Invoke([&fired] { fired += 100; }, 0.1f);
    // None of the three is due yet. The amounts 1, 10 and 100 show in the sum which calls ran: 110
    // means the second and third ran once each and the first did not.
    host->StopRoutine(first);
    engine.RunSeconds(0.2);
    EXPECT_EQ(fired, 110);
}

TEST(Routine, ExceptionEndsTheRoutineWithALogLine) {
    Engine engine;
    LogCapture log;
    GameObject::Create("h")->AddComponent<Host>()->StartRoutine([]() -> Routine {
        // Waiting first moves the throw into a later frame, so it is raised while the engine
        // resumes the routine and not inside StartRoutine.
        co_await NextFrame{};
        throw std::runtime_error("broken step");
    }());
    engine.RunFrames(2);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "broken step"));
    EXPECT_EQ(engine.Routines().RunningCount(), 0u);
}

TEST(Routine, InactiveObjectRefusesToStartOne) {
    Engine engine;
    LogCapture log;
    GameObject* go = GameObject::Create("h");
    auto* host = go->AddComponent<Host>();
    go->SetActive(false);
    std::vector<std::string> out;
    // Calling Steps only creates the coroutine. Its body has not begun when the start is refused,
    // so not even "begin" is recorded, and the id 0 stands for no routine.
    EXPECT_EQ(host->StartRoutine(Steps(&out)), 0u);
    EXPECT_TRUE(out.empty());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "inactive"));
}

TEST(Routine, InvokeCallsAfterScaledDelay) {
    Engine engine;
    int calls = 0;
    GameObject::Create("h")->AddComponent<Host>()->Invoke([&] { ++calls; }, 0.5f);
    // 0.4 s is short of the 0.5 s delay; the further 0.2 s brings the total to 0.6 s and passes
    // it.
    engine.RunSeconds(0.4);
    EXPECT_EQ(calls, 0);
    engine.RunSeconds(0.2);
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace zv
