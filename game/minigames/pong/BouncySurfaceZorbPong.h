#pragma once

#include "engine/core/Component.h"

// A paddle or a wall that sends the ball back a little faster than it came: an extra push of
// `bounceStrength` away from the surface at every hit.
class BouncySurfaceZorbPong final : public zv::Component {
public:
    float bounceStrength = 1.0f;

    void OnCollisionEnter2D(const zv::Collision2D& collision) override;
};
