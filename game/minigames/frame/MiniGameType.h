#pragma once

#include <cstdint>

namespace Assets::Scripts::Games {

// Which mini-game a scene is, as its death menu is told. The order differs from the main menu's
// choice index for the last two (menu 3 is the bird game, type 3 is pong).
enum class MiniGameType : std::int32_t {
    ZorbJump = 0,
    ZorbRun = 1,
    ZorbMan = 2,
    ZorbPong = 3,
    VimoBird = 4,
};

}  // namespace Assets::Scripts::Games
