#pragma once

#include "game/minigames/frame/MiniGameType.h"
#include "game/scenes/MiniGameScene.h"

namespace game {

// The shared frame of a mini-game scene, built into the scene being loaded: the services, the
// camera and the world root, the death menu with the game's music, the score overlay, the pause
// button and menu, the first-play help with the game's controls, the game-over panels with the
// roulette, the ticket offer and the loading screen. The game's builder fills in the rest.
MiniGameScene BuildMiniGameFrame(Assets::Scripts::Games::MiniGameType type);

}  // namespace game
