#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class Player;

// The character's stride, on its picture: a bob and a sway while it runs on the road, leaning
// forward in the air. Only the look; the body does not move.
class RunnerStride final : public zv::Component {
public:
    zv::Ref<Player> _player;
    float _baseHeight = 0.0f;  // the picture's height on the body when still
    static constexpr float kStepsPerSecond = 3.0f;
    static constexpr float kBob = 0.1f;        // units
    static constexpr float kSway = 5.0f;       // degrees
    static constexpr float kAirLean = -10.0f;  // degrees, forward

    void Start() override;
    void Update() override;

private:
    float _phase = 0.0f;
};
