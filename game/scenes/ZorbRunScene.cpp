// The "ZorbRun" scene: the shared frame around the runner.
#include "engine/render/Camera.h"
#include "game/art/Palette.h"
#include "game/scenes/MiniGameFrameBuilder.h"
#include "game/scenes/MiniGameScenes.h"

namespace game {

// The runner's playfield goes under scene.world and its HUD into scene.hud; its components live in
// game/minigames/runner/ and earn into and end their play through scene.menu.
void BuildZorbRunScene() {
    MiniGameScene scene = BuildMiniGameFrame(Assets::Scripts::Games::MiniGameType::ZorbRun);
    scene.camera->SetBackgroundColor(art::Palette::Sky);
}

}  // namespace game
