#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class GameManagerZorbPong;

// A goal behind a paddle: the ball reaching it is a point for the other side.
class ScoringZoneZorbPong final : public zv::Component {
public:
    zv::Ref<GameManagerZorbPong> gameManager;
    bool leftOrRight = false;  // true: behind the player, a point for the computer

    void OnCollisionEnter2D(const zv::Collision2D& collision) override;
};
