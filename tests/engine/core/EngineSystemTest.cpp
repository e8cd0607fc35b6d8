#include "engine/core/Engine.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/Scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zv {
namespace {

struct Counter : EngineSystem {
    int animated = 0;
    void OnAnimate() override { ++animated; }
};

template <int N>
struct Filler : EngineSystem {};

// Makes systems from inside its own callback, as a collision callback starting the first tween does.
struct Spawner : EngineSystem {
    void OnFixedStep() override {
        Engine& e = Engine::Current();
        e.System<Filler<1>>();
        e.System<Filler<2>>();
        e.System<Filler<3>>();
        e.System<Filler<4>>();
        e.System<Counter>();
    }
};

TEST(EngineSystems, SystemMadeInsideASystemCallbackRunsSafely) {
    Engine engine(EngineConfig{.frameTime = 0.02});
    engine.AddSystem<Spawner>();
    engine.AddSystem<Filler<0>>();  // the loop still has this one to visit when the list grows
    engine.RunFrames(3);
    const Counter* counter = engine.FindSystem<Counter>();
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(counter->animated, 3);  // made in the first frame's fixed step, animated in that frame too
}

struct SceneWatcher : EngineSystem {
    std::vector<std::string> seen;
    void OnSceneLoaded(Scene& scene) override { seen.push_back("loaded " + scene.name()); }
    void OnSceneUnloaded(Scene& scene) override { seen.push_back("unloaded " + scene.name()); }
};

TEST(EngineSystems, SystemsHearSceneLoadsAndUnloads) {
    Engine engine;
    auto& watcher = engine.AddSystem<SceneWatcher>();
    engine.Scenes().Register("A", [](Scene&) {});
    engine.Scenes().Register("B", [](Scene&) {});
    engine.Scenes().LoadNow("A");
    engine.Scenes().RequestLoad("B");
    engine.Tick(0.02);
    EXPECT_EQ(watcher.seen,
              (std::vector<std::string>{"unloaded Untitled", "loaded A", "unloaded A", "loaded B"}));
}

}  // namespace
}  // namespace zv
