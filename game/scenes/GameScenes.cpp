#include "game/scenes/GameScenes.h"

#include "engine/core/SceneManager.h"
#include "game/scenes/GalleryScene.h"

namespace game {

void RegisterGameScenes(zv::SceneManager& scenes) {
    // Until the real scenes exist, an empty scene lets the executable run.
    scenes.Register("Empty", [](zv::Scene&) {});
    scenes.Register("Gallery", BuildGalleryScene);
    scenes.Register("GalleryArt", BuildArtGalleryScene);
}

}  // namespace game
