#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/render/Sprite.h"
#include "game/minigames/frame/MiniGameType.h"

#include <cstdint>
#include <memory>
#include <span>

namespace game::art {
class ArtKit;
}

namespace game::minigames {

// One picture on a game's badge in the chooser: what it shows, and its centre and width in
// pixels of the 180-pixel badge.
struct BadgePicture {
    std::shared_ptr<zv::Sprite> (*sprite)(art::ArtKit&);
    zv::Vector2 centre;
    float width;
};

// Everything the game says about one mini-game, in one row: its scene, its type, the prefix of
// its analytics events, its preference keys and its card in the main menu's chooser. The main
// menu, the scene registry and the games' frame all read it.
struct MiniGameInfo {
    const char* scene;
    Assets::Scripts::Games::MiniGameType type;
    const char* analyticsPrefix;  // "Zorbjump_": + "play", "lose", "time: "…
    const char* firstPlayKey;     // 1 once the help panel has been closed
    const char* scoreKey;         // the score of the play going on
    const char* bestScoreKey;
    const char* title;
    const char* line;  // what the game is, in one line
    zv::Color badgeColor;
    std::span<const BadgePicture> badge;
    // Builds the game's scene over the services; empty until the game's scene exists.
    void (*build)();
};

// The mini-games by menu index (the value stored under "ChooseMiniGame").
std::span<const MiniGameInfo> MiniGames();
// The game at menu index `index`, or nullptr when there is none.
const MiniGameInfo* MiniGameAt(std::int32_t index);
const MiniGameInfo& MiniGameOf(Assets::Scripts::Games::MiniGameType type);
// The game's place in the main menu's list (its tune is picked by it too).
std::int32_t MenuIndexOf(Assets::Scripts::Games::MiniGameType type);

}  // namespace game::minigames
