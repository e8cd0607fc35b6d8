// The "VimoBird" scene: the shared frame around the bird game.
#include "engine/render/Camera.h"
#include "game/art/Palette.h"
#include "game/scenes/MiniGameFrameBuilder.h"
#include "game/scenes/MiniGameScenes.h"

namespace game {

// The bird game's playfield goes under scene.world and its HUD into scene.hud; its components live in
// game/minigames/bird/ and earn into and end their play through scene.menu.
void BuildVimoBirdScene() {
    MiniGameScene scene = BuildMiniGameFrame(Assets::Scripts::Games::MiniGameType::VimoBird);
    scene.camera->SetBackgroundColor(art::Palette::Sky);
}

}  // namespace game
