#pragma once

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenManager.h"

#include <gtest/gtest.h>

#include <string>

namespace zv {

// An engine with binary-exact frames (1/64 s), so tween times land exactly on frames:
// 0.25 s is 16 frames.
class TweenFixture : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 64.0;

    void RunSeconds(double seconds) { engine.RunFrames(static_cast<int>(seconds / kFrame + 0.5)); }
    size_t ActiveCount() { return engine.System<TweenManager>().ActiveCount(); }
    Transform* MakeTransform(std::string name = "object") {
        return GameObject::Create(std::move(name))->transform();
    }

    Engine engine{EngineConfig{.frameTime = kFrame, .seed = 1}};
};

}  // namespace zv
