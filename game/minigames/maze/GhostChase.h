#pragma once

#include "game/minigames/maze/GhostBehavior.h"

// Chase and scatter take turns for as long as the ghost lives: this one, when it ends, starts the
// scatter.
class GhostChase final : public GhostBehavior {
public:
    void OnDisable() override;
};
