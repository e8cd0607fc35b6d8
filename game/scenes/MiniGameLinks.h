#pragma once

#include "game/minigames/frame/DeathMenuController.h"
#include "game/scenes/MiniGameScene.h"

namespace game {

// Ties a game's frame component to the frame as its scene data: the death menu, the help panel
// and score overlay, the brawlers' pictures and the effects source (every game's frame names
// them alike).
template <typename Frame>
void LinkToFrame(Frame& game, const MiniGameScene& scene) {
    game._deathMenuController = scene.menu;
    game.menuInfo = scene.menu->_infoPanel;
    game.canvasScore = scene.menu->_miniGameCanvasScore;
    game._brawlers = scene.brawlers;
    game._effects = scene.effects;
}

}  // namespace game
