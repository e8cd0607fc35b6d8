/*
 * Puts a camera and one cache component in the scene; the next scene's name is handed over as
 * data.
 */
#include "game/scenes/BootScene.h"

#include "engine/core/GameObject.h"
#include "game/core/CacheManager.h"
#include "game/scenes/LoadingSceneParts.h"

namespace game {

void BuildBootScene() {
    loading::Camera();
    auto* cache = zv::GameObject::Create("CacheManager")->AddComponent<CacheManager>();
    cache->sceneToLoad = "Startup";
    cache->buildMarker = "20240306_01";
}

}  // namespace game
