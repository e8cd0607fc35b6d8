/*
 * Animates the picture from the player's isGround: a sine swing on the road, a fixed lean in the
 * air.
 */
#include "game/minigames/runner/RunnerStride.h"

#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/minigames/runner/Player.h"

#include <cmath>

void RunnerStride::Start() {
    _baseHeight = transform()->localPosition().y;
}

void RunnerStride::Update() {
    if (!_player) return;
    zv::Vector3 at = transform()->localPosition();
    if (_player->isGround) {
        _phase = std::fmod(_phase + zv::Time::deltaTime() * kStepsPerSecond, 1.0f);
        // One cycle bobs twice, once per side: phase 0.25 gives 0.1 up and +5 degrees, 0.75 the
        // same height and -5.
        const float swing = std::sin(_phase * 2.0f * zv::Mathf::PI);
        at.y = _baseHeight + std::fabs(swing) * kBob;
        transform()->SetLocalEulerAngles({0.0f, 0.0f, swing * kSway});
    } else {
        at.y = _baseHeight;
        transform()->SetLocalEulerAngles({0.0f, 0.0f, kAirLean});
    }
    transform()->SetLocalPosition(at);
}
