#include "game/minigames/jump/DeathZone.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "game/minigames/jump/BrokenPlatform.h"
#include "game/minigames/jump/CameraFollow.h"
#include "game/minigames/jump/HqdEnemy.h"
#include "game/minigames/jump/Platform.h"
#include "game/minigames/jump/PlatformSpawner.h"

namespace Assets::Scripts::Zorb_Jump {

void DeathZone::Awake() {
    const zv::Camera* camera = zv::Camera::main();
    if (camera == nullptr) {
        zv::Log::Error("[DeathZone::Awake] No main camera: nothing will be recycled");
        return;
    }
    _platformSpawner = camera->GetComponent<Src::Scripts::Zorb_Jump::PlatformSpawner>();
    _cameraFollow = camera->GetComponent<Src::Scripts::Zorb_Jump::CameraFollow>();
}

// The zone never sleeps: a sleeping body touches nothing that stands still.
void DeathZone::FixedUpdate() {
    if (auto* body = GetComponent<zv::Rigidbody2D>(); body != nullptr && body->IsSleeping()) body->WakeUp();
}

void DeathZone::OnTriggerExit2D(zv::Collider2D* other) {
    zv::GameObject* object = other->gameObject();
    if (!object->activeInHierarchy()) return;  // it left play some other way
    if (object->GetComponent<HqdEnemy>() != nullptr || object->GetComponent<BrokenPlatform>() != nullptr) {
        object->SetActive(false);
        return;
    }
    const Platform* platform = object->GetComponent<Platform>();
    // An enemy's top belongs to its enemy, not to the column: it brings no platform and no point.
    if (platform == nullptr || platform->PlatformType == PlatformType::HQD) return;
    if (_platformSpawner) _platformSpawner->ReleasePlatform();
    if (_cameraFollow) _cameraFollow->StatsRenewal();
    object->SetActive(false);
}

}  // namespace Assets::Scripts::Zorb_Jump
