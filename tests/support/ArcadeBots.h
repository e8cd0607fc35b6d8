#pragma once

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "game/minigames/bird/PipesVimoBird.h"
#include "game/minigames/bird/PlayerVimoBird.h"
#include "game/minigames/bird/SpawnerVimoBird.h"
#include "game/minigames/runner/Car.h"
#include "game/minigames/runner/Player.h"
#include "game/minigames/runner/RoadController.h"

#include <functional>

// Players for the arcade games, for the tests and the benchmarks: they look at the field as a
// player would and play through the real input, a key or a finger.
namespace game::test {

// A finger on one key: pressed on a frame when `wants()` says so, let go on the next; `frames`
// frames, or fewer once `over()`; `each()` after every frame.
inline void TapKeyWhen(
    zv::Engine& engine, zv::KeyCode key, int frames, const std::function<bool()>& wants,
    const std::function<bool()>& over, const std::function<void()>& each = [] {}) {
    bool held = false;
    for (int i = 0; i < frames && !over(); ++i) {
        if (held) {
            zv::Input::Get().FeedKeyUp(key);
            held = false;
        } else if (wants()) {
            zv::Input::Get().FeedKeyDown(key);
            held = true;
        }
        engine.RunFrames(1);
        each();
    }
    if (held) zv::Input::Get().FeedKeyUp(key);
}

// The bird game: the pair the flyer has not got past yet, nearest first (nullptr: none coming),
// and a kick whenever the flyer sinks below its gap's centre (the screen's middle without one).
inline PipesVimoBird* NextPair(const SpawnerVimoBird& spawner, const PlayerVimoBird& flyer) {
    // How far right of a pair's centre the flyer is once past it.
    constexpr float kPassed = 1.3f;
    PipesVimoBird* next = nullptr;
    for (const auto& pair : spawner.Pooler().PoolList()) {
        if (!pair->gameObject()->activeSelf()) continue;
        const float x = pair->transform()->position().x;
        if (x + kPassed < flyer.transform()->position().x) continue;
        if (next == nullptr || x < next->transform()->position().x) next = pair.Get();
    }
    return next;
}
inline bool FlyerShouldFlap(const SpawnerVimoBird& spawner, const PlayerVimoBird& flyer) {
    const PipesVimoBird* next = NextPair(spawner, flyer);
    const float target = next != nullptr ? next->transform()->position().y : 0.0f;
    return flyer.transform()->position().y < target - 0.5f && flyer.direction.y < 1.5f;
}

// The runner: the nearest car whose far end the character has not passed (nullptr: none), and a
// jump when it is 3.5 units ahead of a character on the ground.
inline Assets::Src::Scripts::Zorb_Run::Car* NextCar(
    const Assets::Src::Scripts::Zorb_Run::RoadController& road, const Player& runner) {
    Assets::Src::Scripts::Zorb_Run::Car* next = nullptr;
    const float at = runner.transform()->position().x;
    for (const auto& car : road.CarPooler().PoolList()) {
        if (!car->gameObject()->activeSelf()) continue;
        const float x = car->transform()->position().x;
        if (x + 1.3f > at && (next == nullptr || x < next->transform()->position().x)) next = car.Get();
    }
    return next;
}
inline bool RunnerShouldJump(const Assets::Src::Scripts::Zorb_Run::RoadController& road,
                             const Player& runner) {
    constexpr float kJumpDistance = 3.5f;
    const auto* car = NextCar(road, runner);
    if (car == nullptr || !runner.isGround) return false;
    const float ahead = car->transform()->position().x - runner.transform()->position().x;
    return ahead > 0.0f && ahead < kJumpDistance;
}

// Pong: a finger put on the paddle that follows the ball's height, `frames` frames or fewer once
// `over()`, `each()` after every frame; then it lifts.
inline void TrackWithFinger(
    zv::Engine& engine, const zv::Rigidbody2D& paddle, const zv::Rigidbody2D& ball, int frames,
    const std::function<bool()>& over, const std::function<void()>& each = [] {}) {
    const auto screen = [](zv::Vector2 world) {
        const zv::Vector3 p = zv::Camera::main()->WorldToScreenPoint({world.x, world.y, 0.0f});
        return zv::Vector2{p.x, p.y};
    };
    zv::Input& input = zv::Input::Get();
    const float x = screen(paddle.position()).x;
    input.FeedPointer(0, zv::PointerPhase::Down, screen(paddle.position()));
    engine.RunFrames(1);
    for (int i = 0; i < frames && !over(); ++i) {
        input.FeedPointer(0, zv::PointerPhase::Move, {x, screen(ball.position()).y});
        engine.RunFrames(1);
        each();
    }
    input.FeedPointer(0, zv::PointerPhase::Up, {x, screen(ball.position()).y});
    engine.RunFrames(1);
}

}  // namespace game::test
