#pragma once

#include "game/minigames/maze/GhostBehavior.h"

// Scatter and chase take turns for as long as the ghost lives: this one, when it ends, starts the
// chase.
class GhostScatter final : public GhostBehavior {
public:
    void OnDisable() override;
};
