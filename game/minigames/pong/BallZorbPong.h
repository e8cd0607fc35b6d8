#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace zv {
class Rigidbody2D;
}

// The pong ball: relaunched from the centre at every round, always at a slant, never flat.
class BallZorbPong final : public zv::Component {
public:
    // The force of the launch: what a push of this size over one physics step gives the ball.
    float speed = 200.0f;
    zv::Ref<zv::Rigidbody2D> rigidbody;

    void ResetPosition();
    void AddStartingForce();

    void Awake() override;
};
