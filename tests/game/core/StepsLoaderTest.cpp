/*
 * Checks how StepsLoader queues steps, announces them, runs them again and stops. Small step
 * classes stand for the cases: one that waits a frame and ends after a set number of runs, one
 * that ends at once, and one that fails. Each test adds its steps and listeners first and then
 * starts the loader's routine on a bare component, because a step without a wait runs to its end
 * inside StartRoutine. Results come back through counters, listener calls and the captured log.
 */
#include "game/core/StepsLoader.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"

#include <gtest/gtest.h>

namespace Src::Startup {
namespace {

using zv::LogLevel;

// Ends itself after `passes` runs of Act.
class CountingStep : public StepsLoader::Step {
public:
    // The counter belongs to the test and must outlive the routine. Steps given the same counter
    // add to one total.
    CountingStep(int number, int passes, int* runs) : Step(number), passes_(passes), runs_(runs) {}
    zv::Routine Act() override {
        co_await zv::NextFrame{};
        // With passes 3, the runs that bring the counter to 1 and 2 return without ending the
        // step, and the one that reaches 3 ends it.
        if (++*runs_ >= passes_) EndStep();
    }

private:
    int passes_;
    int* runs_;
};

// Ends inside its first run with no wait, so the queue moves on without a frame.
class OtherStep : public StepsLoader::Step {
public:
    explicit OtherStep(int number) : Step(number) {}
    zv::Routine Act() override {
        EndStep();
        co_return;
    }
    // Lets a test end the step from outside Act, after the loader has already moved past it.
    void EndAgain() { EndStep(); }
};

class FailingStep : public StepsLoader::Step {
public:
    explicit FailingStep(int number) : Step(number) {}
    zv::Routine Act() override {
        Fail("no network");
        co_return;
    }
};

// Routines are started on a component, and this one adds nothing else to the test.
class Host : public zv::Component {};

TEST(StepsLoader, RefusesASecondStepOfTheSameClassOrNumber) {
    zv::Engine engine;
    zv::LogCapture log;
    StepsLoader loader;
    int runs = 0;
    loader.AddStep(std::make_unique<CountingStep>(10, 1, &runs));
    loader.AddStep(std::make_unique<CountingStep>(3, 1, &runs));   // same class, other number
    loader.AddStep(std::make_unique<CountingStep>(10, 1, &runs));  // same class and number
    loader.AddStep(std::make_unique<OtherStep>(10));               // other class, same number
    EXPECT_EQ(log.Count("[StepsLoader::AddStep] CountingStep is double"), 2u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "[StepsLoader::AddStep] OtherStep is double number"));
    // Had the step numbered 3 replaced the first one, the maximum would have dropped to 3.
    EXPECT_EQ(loader.MaxStepNumber(), 10);

    std::vector<int> announced;
    loader.StepStarted.Add([&](StepsLoader::Step* s) { announced.push_back(s->Number()); });
    zv::GameObject::Create("h")->AddComponent<Host>()->StartRoutine(loader.Start());
    engine.RunFrames(5);
    // One announcement and one run show that the refused steps never entered the queue.
    EXPECT_EQ(announced, (std::vector<int>{10}));
    EXPECT_EQ(runs, 1);
}

TEST(StepsLoader, StepThatDoesNotEndItselfIsAnnouncedAndRunAgain) {
    zv::Engine engine;
    StepsLoader loader;
    int runs = 0;
    loader.AddStep(std::make_unique<CountingStep>(1, 3, &runs));
    loader.AddStep(std::make_unique<OtherStep>(2));
    std::vector<std::string> announced;
    loader.StepStarted.Add([&](StepsLoader::Step* s) { announced.push_back(s->Name()); });
    bool finished = false;
    // The lambda captures nothing and takes pointers as parameters. The closure is a temporary
    // that is gone while the coroutine still waits, so captures would dangle, whereas parameters
    // are copied into the coroutine's own frame.
    zv::GameObject::Create("h")->AddComponent<Host>()->StartRoutine(
        [](StepsLoader* l, bool* f) -> zv::Routine {
            co_await l->Start();
            *f = true;
        }(&loader, &finished));
    engine.RunFrames(10);
    EXPECT_TRUE(finished);
    EXPECT_EQ(runs, 3);
    // The loader announces a step before each run, so three runs give three announcements, and the
    // next step waits until the first has ended itself.
    EXPECT_EQ(announced,
              (std::vector<std::string>{"CountingStep", "CountingStep", "CountingStep", "OtherStep"}));
}

TEST(StepsLoader, EndStepOnAnEmptyQueueIsLoggedAndChangesNothing) {
    zv::Engine engine;
    zv::LogCapture log;
    StepsLoader loader;
    auto step = std::make_unique<OtherStep>(7);
    OtherStep* raw = step.get();
    loader.AddStep(std::move(step));
    zv::GameObject::Create("h")->AddComponent<Host>()->StartRoutine(loader.Start());
    // The only step has already ended inside StartRoutine, so this second end meets an empty
    // queue.
    raw->EndAgain();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "[Step::EndStep] OtherStep (7) steps.Count == 0"));
}

TEST(StepsLoader, FailureReachesTheListenersAndStopsTheQueue) {
    zv::Engine engine;
    StepsLoader loader;
    int runs = 0;
    loader.AddStep(std::make_unique<FailingStep>(1));
    loader.AddStep(std::make_unique<CountingStep>(2, 1, &runs));
    std::string failure;
    loader.StepFailed.Add(
        [&](StepsLoader::Step* s, const std::string& m) { failure = s->Name() + ": " + m; });
    zv::GameObject::Create("h")->AddComponent<Host>()->StartRoutine(loader.Start());
    // Enough frames for the counting step, which needs one wait, to have run if the failure had
    // not stopped the queue.
    engine.RunFrames(3);
    EXPECT_EQ(failure, "FailingStep: no network");
    EXPECT_EQ(runs, 0);
}

}  // namespace
}  // namespace Src::Startup
