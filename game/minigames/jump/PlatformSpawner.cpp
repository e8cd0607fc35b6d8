/*
 * Builds the column upwards from pooled objects. Start places the first platform and then releases
 * a batch above it; each ReleasePlatform call stacks one more on the last height and uses the
 * running count to decide which extras come with it. The count and the last height are the state
 * that carries over between calls.
 */
#include "game/minigames/jump/PlatformSpawner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider2D.h"

#include <cmath>

namespace Assets::Src::Scripts::Zorb_Jump {

using Assets::Scripts::Zorb_Jump::PlatformType;

void PlatformSpawner::Awake() {
    _platformsPool = {_platform, 10};
    _trampolinesPool = {_trampoline, 1};
    _hqdPool = {_hqd, 1};
    _brokenPlatformsPool = {_brokenPlatform, 1};
}

void PlatformSpawner::Start() {
    _platformCount = 1;
    if (Platform* first = _platformsPool.GetFreeObject(false)) {
        first->transform()->SetPosition({0.0f, kFirstPlatformY, 0.0f});
        first->gameObject()->SetActive(true);
    }
    // The stack is measured from the template's height, not from where the first platform was put.
    _previousPlatformYPosition = _platformTemplateY;
    for (std::int32_t i = 0; i < kPlatformsAbove; ++i) ReleasePlatform();
}

void PlatformSpawner::ReleasePlatform() {
    // Counted before the pool is asked: a release that finds no free platform uses up its number
    // but not its height, so the next one leaves no gap.
    ++_platformCount;
    Platform* platform = _platformsPool.GetFreeObject(false);
    if (platform == nullptr) return;
    const zv::Vector3 at{zv::Random::Range(-LIMIT_BORDER_RANGE, LIMIT_BORDER_RANGE),
                         _previousPlatformYPosition + VERTICAL_DISTANCE_BETWEEN_PLATFORMS, 0.0f};
    _previousPlatformYPosition = at.y;
    platform->transform()->SetPosition(at);
    if (_platformCount % MOVEMENT_PLATFORM_COUNTER == 0) platform->SetPlatformType(PlatformType::Movement);
    if (_platformCount % TRAMPOLINE_PLATFORM_COUNTER == 0) AddTrampoline(*platform);
    if (_platformCount % HQD_COUNTER == 0) AddEnemy(at);
    if (_platformCount % BROKEN_PLATFORM_COUNTER == 0) AddBrokenPlatform(*platform);
    // Activation comes last because Platform::OnEnable picks the sprite from the type, which must
    // be settled by then.
    platform->gameObject()->SetActive(true);
}

// A trampoline platform stays where it is, even when its count would also make it move.
void PlatformSpawner::AddTrampoline(Platform& platform) {
    platform.SetPlatformType(PlatformType::Trampoline);
    Trampoline* trampoline = _trampolinesPool.GetFreeObject(false);
    if (trampoline == nullptr) return;
    trampoline->transform()->SetParent(platform.transform(), false);
    trampoline->ChangeTrampolineSide();
    trampoline->gameObject()->SetActive(true);
    // Platform::OnDisable follows this link to deactivate the trampoline along with its platform.
    platform.SetTrampoline(trampoline);
}

// On the far side of the field from its platform.
void PlatformSpawner::AddEnemy(const zv::Vector3& platform) {
    HqdEnemy* enemy = _hqdPool.GetFreeObject(false);
    if (enemy == nullptr) return;
    const float x = platform.x > 0.0f ? zv::Random::Range(-kEnemyFar, -kEnemyNear)
                                      : zv::Random::Range(kEnemyNear, kEnemyFar);
    enemy->transform()->SetPosition({x, platform.y + kEnemyHeight, 0.0f});
    enemy->gameObject()->SetActive(true);
}

void PlatformSpawner::AddBrokenPlatform(const Platform& platform) {
    BrokenPlatform* broken = _brokenPlatformsPool.GetFreeObject(false);
    if (broken == nullptr) return;
    const zv::Vector3 at = platform.transform()->position();
    const auto* box = platform.GetComponent<zv::BoxCollider2D>();
    // The box size is multiplied by the scale to get a world width; without a box only the gap
    // counts.
    const float width = box != nullptr ? box->size().x * platform.transform()->lossyScale().x : 0.0f;
    broken->transform()->SetPosition({BrokenPlatformX(at.x, width), at.y, 0.0f});
    broken->gameObject()->SetActive(true);
}

float PlatformSpawner::BrokenPlatformX(float platformX, float platformWidth) {
    // Mirroring puts the centres 2 × |platformX| apart, which is enough only from `room` upwards.
    // If room is 3, a platform at 2 gives -2; one at 1 would be too close to its mirror image, so
    // it gives 1 - 3 = -2, and one at 0 gives 3.
    const float room = platformWidth + kBrokenPlatformGap;
    if (std::abs(2.0f * platformX) >= room) return -platformX;
    return platformX + (platformX > 0.0f ? -room : room);
}

}  // namespace Assets::Src::Scripts::Zorb_Jump
