// The "ZorbMan" scene: the shared frame around the maze game.
#include "engine/render/Camera.h"
#include "game/art/Palette.h"
#include "game/scenes/MiniGameFrameBuilder.h"
#include "game/scenes/MiniGameScenes.h"

namespace game {

// The maze game's playfield goes under scene.world and its HUD into scene.hud; its components live in
// game/minigames/maze/ and earn into and end their play through scene.menu.
void BuildZorbManScene() {
    MiniGameScene scene = BuildMiniGameFrame(Assets::Scripts::Games::MiniGameType::ZorbMan);
    scene.camera->SetBackgroundColor(art::Palette::Ink);
}

}  // namespace game
