// The "ZorbPong" scene: the shared frame around pong.
#include "engine/render/Camera.h"
#include "game/art/Palette.h"
#include "game/scenes/MiniGameFrameBuilder.h"
#include "game/scenes/MiniGameScenes.h"

namespace game {

// Pong's playfield goes under scene.world and its HUD into scene.hud; its components live in
// game/minigames/pong/ and earn into and end their play through scene.menu.
void BuildZorbPongScene() {
    MiniGameScene scene = BuildMiniGameFrame(Assets::Scripts::Games::MiniGameType::ZorbPong);
    scene.camera->SetBackgroundColor(art::Palette::Green);
}

}  // namespace game
