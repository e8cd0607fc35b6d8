#pragma once

#include "game/minigames/frame/MiniGameType.h"
#include "game/scenes/widgets/ScreenContext.h"

#include <vector>

namespace zv {
class AudioSource;
class Button;
class Camera;
class Transform;
}  // namespace zv

namespace Assets::Scripts {
class BrawlersSpritesInfo;
}
namespace Assets::Scripts::Games {
class DeathMenuController;
}

namespace game {

// A mini-game scene as the shared frame leaves it for the game's own builder: the world the
// playfield goes into, the score overlay its HUD goes into, and the death menu it earns into and
// ends its play through (see DeathMenuController for the game's side of the contract).
struct MiniGameScene {
    Assets::Scripts::Games::MiniGameType type;
    widgets::ScreenContext screen;  // the kit to build the HUD with
    Assets::Scripts::Games::DeathMenuController* menu;
    Assets::Scripts::BrawlersSpritesInfo* brawlers;  // the current brawler's picture, for the game's player
    zv::AudioSource* effects;                        // plays the game's sound effects (one shot each)
    zv::Camera* camera;     // orthographic, centred on the origin; the game sets its size and colour
    zv::Transform* world;   // the root of the playfield's objects
    zv::Transform* hud;     // the score overlay (_miniGameCanvasScore): shown while playing
    zv::Button* infoStart;  // the help panel's start button (it runs CloseInfoMenu)
    // Pong: the buttons that continue after a won set (they run ContinuePlay); the game adds what
    // restarts its round.
    std::vector<zv::Button*> continueButtons;
};

}  // namespace game
