#pragma once

#include "engine/audio/AudioClip.h"

#include <memory>

namespace game::art {

// The maze game's sound effects, synthesised: a pellet's quick pip (it repeats as the player runs,
// so it stays soft), the power pellet's rising wobble, a ghost's gulp, the player's falling spiral
// when caught, and the jingle of a refilled board.
struct MazeSoundRecipes {
    static std::shared_ptr<zv::AudioClip> Pellet();
    static std::shared_ptr<zv::AudioClip> PowerPellet();
    static std::shared_ptr<zv::AudioClip> GhostEaten();
    static std::shared_ptr<zv::AudioClip> Caught();
    static std::shared_ptr<zv::AudioClip> BoardRefilled();
};

}  // namespace game::art
