#pragma once

#include "engine/core/Ref.h"
#include "game/minigames/pong/PaddleZorbPong.h"

// The computer's paddle: pushed towards the ball while the ball comes its way, else back towards
// the middle. Its damping caps its speed (about `speed` units per second at mass 1, damping 1).
class ComputerPaddleZorbPong final : public PaddleZorbPong {
public:
    zv::Ref<zv::Rigidbody2D> ball;

    void FixedUpdate() override;
};
