#pragma once

// The five mini-game scenes, one builder per game in game/scenes/<Game>Scene.cpp, each the shared
// frame (BuildMiniGameFrame) around its game's playfield. The mini-game table registers them.
namespace game {

void BuildZorbJumpScene();
void BuildZorbRunScene();
void BuildZorbManScene();
void BuildVimoBirdScene();
void BuildZorbPongScene();

}  // namespace game
