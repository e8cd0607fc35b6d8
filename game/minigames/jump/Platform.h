#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/render/Sprite.h"
#include "game/minigames/jump/PlatformType.h"

#include <memory>

namespace zv {
class SpriteRenderer;
}

namespace Assets::Scripts::Zorb_Jump {

class HqdEnemy;
class Trampoline;

// A platform of the jump game's column (or an enemy's top): the character landing on it from
// above bounces off. A Movement platform slides between its borders; a Trampoline platform carries
// a trampoline; the top of an enemy defeats its enemy when landed on. Pooled: deactivating it gives
// it back, as a Default platform without a trampoline.
class Platform final : public zv::Component {
public:
    Zorb_Jump::PlatformType PlatformType = Zorb_Jump::PlatformType::Default;

    static constexpr float _forceJump = 10.0f;
    static constexpr float _movementSpeed = 5.0f;  // units per second
    static constexpr float _leftBorder = -7.0f;
    static constexpr float _rightBorder = 7.0f;
    zv::Vector3 _movementDirection{-1.0f, 0.0f, 0.0f};
    // Its picture (none for an enemy's top): a moving platform looks different.
    zv::Ref<zv::SpriteRenderer> _spriteRenderer;
    std::shared_ptr<zv::Sprite> _defaultSprite, _movementSprite;

    void SetPlatformType(Zorb_Jump::PlatformType type) { PlatformType = type; }
    void SetTrampoline(Trampoline* trampoline);
    HqdEnemy* Enemy() const { return _hqdEnemy; }
    Trampoline* GetTrampoline() const { return _trampoline; }

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void OnCollisionEnter2D(const zv::Collision2D& collision) override;

private:
    zv::Ref<HqdEnemy> _hqdEnemy;
    zv::Ref<Trampoline> _trampoline;
};

}  // namespace Assets::Scripts::Zorb_Jump
