#include "engine/core/Engine.h"
#include "engine/core/EngineSystem.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace zv
