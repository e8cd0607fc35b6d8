#pragma once

#include "engine/core/Component.h"
#include "game/minigames/ObjectPooler.h"
#include "game/minigames/jump/BrokenPlatform.h"
#include "game/minigames/jump/HqdEnemy.h"
#include "game/minigames/jump/Platform.h"
#include "game/minigames/jump/Trampoline.h"

#include <cstdint>

namespace Assets::Src::Scripts::Zorb_Jump {

// The column of platforms, 4.5 units apart at random places across the field, eleven at a time:
// each that the death zone takes at the bottom is put back on top. The running count decides what
// comes with a platform: every 6th brings an enemy, every 9th moves, every 10th has a breaking
// platform at its mirrored place and every 12th carries a trampoline (and does not move).
class PlatformSpawner final : public zv::Component {
public:
    using Platform = Assets::Scripts::Zorb_Jump::Platform;
    using Trampoline = Assets::Scripts::Zorb_Jump::Trampoline;
    using HqdEnemy = Assets::Scripts::Zorb_Jump::HqdEnemy;
    using BrokenPlatform = Assets::Scripts::Zorb_Jump::BrokenPlatform;

    static constexpr std::int32_t MOVEMENT_PLATFORM_COUNTER = 9;
    static constexpr std::int32_t TRAMPOLINE_PLATFORM_COUNTER = 12;
    static constexpr std::int32_t HQD_COUNTER = 6;
    static constexpr std::int32_t BROKEN_PLATFORM_COUNTER = 10;
    static constexpr float VERTICAL_DISTANCE_BETWEEN_PLATFORMS = 4.5f;
    static constexpr float LIMIT_BORDER_RANGE = 7.35f;
    static constexpr float kFirstPlatformY = -2.5f;
    static constexpr std::int32_t kPlatformsAbove = 10;  // placed at the start above the first
    static constexpr float kEnemyHeight = 2.25f;         // above its platform
    static constexpr float kEnemyNear = 5.0f, kEnemyFar = 7.0f;

    // ---- scene data: what the pools make ----
    Assets::Scripts::Common::ObjectPooler<Platform>::Template _platform;
    Assets::Scripts::Common::ObjectPooler<Trampoline>::Template _trampoline;
    Assets::Scripts::Common::ObjectPooler<HqdEnemy>::Template _hqd;
    Assets::Scripts::Common::ObjectPooler<BrokenPlatform>::Template _brokenPlatform;
    // The height of the platform template's own position: the base of the column.
    float _platformTemplateY = kFirstPlatformY;

    // Where the breaking platform of a platform at `platformX` goes: the mirrored place, unless
    // that would overlap the platform (one near the middle), then beside it on the mirrored side.
    static float BrokenPlatformX(float platformX, float platformWidth);
    static constexpr float kBrokenPlatformGap = 0.4f;

    // Platforms placed so far.
    std::int32_t PlatformCount() const { return _platformCount; }
    // Places one more platform on top of the column, with what its count brings.
    void ReleasePlatform();

    const auto& Platforms() const { return _platformsPool; }
    const auto& Trampolines() const { return _trampolinesPool; }
    const auto& Enemies() const { return _hqdPool; }
    const auto& BrokenPlatforms() const { return _brokenPlatformsPool; }

    void Awake() override;
    void Start() override;

private:
    void AddTrampoline(Platform& platform);
    void AddEnemy(const zv::Vector3& platform);
    void AddBrokenPlatform(const Platform& platform);

    Assets::Scripts::Common::ObjectPooler<Platform> _platformsPool;
    Assets::Scripts::Common::ObjectPooler<Trampoline> _trampolinesPool;
    Assets::Scripts::Common::ObjectPooler<HqdEnemy> _hqdPool;
    Assets::Scripts::Common::ObjectPooler<BrokenPlatform> _brokenPlatformsPool;
    std::int32_t _platformCount = 0;
    float _previousPlatformYPosition = 0.0f;
};

}  // namespace Assets::Src::Scripts::Zorb_Jump
