#pragma once

#include "game/minigames/maze/Pellet.h"

// The large pellet: eating it makes every ghost frightened for `duration` seconds.
class PowerPellet final : public Pellet {
public:
    float duration = 8.0f;

    void Eat() override;
};
