#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace zv {
class AudioSource;
class Rigidbody2D;
}  // namespace zv

// The pong ball: relaunched from the centre at every round, always at a slant, never flat.
class BallZorbPong final : public zv::Component {
public:
    // The force of the launch: what a push of this size over one physics step gives the ball.
    float speed = 200.0f;
    zv::Ref<zv::Rigidbody2D> rigidbody;
    zv::Ref<zv::AudioSource> _effects;  // a pock at every hit

    void ResetPosition();
    void AddStartingForce();

    void Awake() override;
    void OnCollisionEnter2D(const zv::Collision2D& collision) override;
};
