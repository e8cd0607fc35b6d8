// The "ZorbMan" scene: the shared frame around the maze game.
#include "engine/core/GameObject.h"
#include "engine/platform/Paths.h"
#include "engine/render/Camera.h"
#include "game/art/Palette.h"
#include "game/minigames/maze/MazeSettings.h"
#include "game/scenes/MiniGameFrameBuilder.h"
#include "game/scenes/MiniGameScenes.h"
#include "game/scenes/ZorbManSceneParts.h"

namespace game {
namespace {

// The 19-tile-wide board fills the portrait screen's width; the camera sits a little below its
// centre so the counters get the room above it and the arrow pad the larger room below.
constexpr float kCameraSize = 17.3f;
constexpr float kCameraY = -1.0f;

}  // namespace

void BuildZorbManScene() {
    MiniGameScene scene = BuildMiniGameFrame(Assets::Scripts::Games::MiniGameType::ZorbMan);
    scene.camera->SetBackgroundColor(art::Palette::Ink);
    scene.camera->SetOrthographicSize(kCameraSize);
    zv::Transform* eye = scene.camera->transform();
    eye->SetPosition({0.0f, kCameraY, eye->position().z});
    const auto settings = maze::MazeSettings::Load(zv::Paths::AssetsPath() / "maze.json");
    if (!settings) return;  // logged: the frame alone, whose forced end still works
    const zorbman::MazeBoard board = zorbman::BuildMazeBoard(*settings, scene.world);
    zorbman::BuildMazeHud(scene, board);
}

}  // namespace game
