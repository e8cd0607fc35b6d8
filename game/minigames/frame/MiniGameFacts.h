#pragma once

#include "game/minigames/frame/MiniGameType.h"

namespace Assets::Scripts::Games {

// What the shared frame needs to know of each game: its scene, its analytics label prefix, the
// preference keys of its first-play help and of its current score, and its place in the main
// menu's list (which also picks its tune).
struct MiniGameFacts {
    MiniGameType type;
    const char* scene;
    const char* prefix;
    const char* firstPlayKey;
    const char* scoreKey;
    int menuIndex;
};

const MiniGameFacts& FactsOf(MiniGameType type);

}  // namespace Assets::Scripts::Games
