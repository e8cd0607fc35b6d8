// The "ZorbJump" scene: the shared frame around the jump game.
#include "engine/render/Camera.h"
#include "game/art/Palette.h"
#include "game/scenes/MiniGameFrameBuilder.h"
#include "game/scenes/MiniGameScenes.h"

namespace game {

// The jump game's playfield goes under scene.world and its HUD into scene.hud; its components live in
// game/minigames/jump/ and earn into and end their play through scene.menu.
void BuildZorbJumpScene() {
    MiniGameScene scene = BuildMiniGameFrame(Assets::Scripts::Games::MiniGameType::ZorbJump);
    scene.camera->SetBackgroundColor(art::Palette::Sky);
}

}  // namespace game
