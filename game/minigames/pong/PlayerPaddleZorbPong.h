#pragma once

#include "engine/core/Vector2.h"
#include "game/minigames/pong/PaddleZorbPong.h"

// The player's paddle: dragged up and down by the mouse or a finger anywhere over the field
// (keeping the distance between the pointer and the paddle from the press), or moved by W/S and
// the up and down arrows.
class PlayerPaddleZorbPong final : public PaddleZorbPong {
public:
    zv::Vector2 _touchOffset;
    bool _isDragging = false;
    // Units per second with the keys held.
    static constexpr float kKeySpeed = 12.0f;

    // World coordinates.
    void StartDrag(float x, float y);
    void DragPaddle(float x, float y);

    void Update() override;
};
