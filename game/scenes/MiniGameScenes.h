#pragma once

#include "game/minigames/frame/MiniGameType.h"

namespace zv {
class SceneManager;
}

namespace game {

struct MiniGameScene;

// Registers the five mini-game scenes under their names. Each is the shared frame (music, help,
// pause, game-over panels, roulette, ways home) around its game's playfield.
void RegisterMiniGameScenes(zv::SceneManager& scenes);

// Builds the scene of one mini-game: the frame, then the game's playfield.
void BuildMiniGameScene(Assets::Scripts::Games::MiniGameType type);

// Each game's playfield and HUD, one builder per game in game/scenes/<Game>Scene.cpp; called once
// the frame is built, inside the scene being loaded.
void BuildZorbJumpPlayfield(MiniGameScene& scene);
void BuildZorbRunPlayfield(MiniGameScene& scene);
void BuildZorbManPlayfield(MiniGameScene& scene);
void BuildVimoBirdPlayfield(MiniGameScene& scene);
void BuildZorbPongPlayfield(MiniGameScene& scene);

}  // namespace game
