#pragma once

#include <cstdint>

namespace Assets::Scripts::Games {

// Which mini-game a scene is. The order is not the main menu's: menu index 3 is the bird game,
// type 3 the pong game (MiniGameInfo maps one to the other).
enum class MiniGameType : std::int32_t {
    ZorbJump = 0,
    ZorbRun = 1,
    ZorbMan = 2,
    ZorbPong = 3,
    VimoBird = 4,
};

}  // namespace Assets::Scripts::Games
