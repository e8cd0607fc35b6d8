#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/LayerMask.h"
#include "game/minigames/ObjectPooler.h"
#include "game/minigames/jump/HqdProjectile.h"

#include <memory>

namespace zv {
class AudioSource;
class Rigidbody2D;
class SpriteRenderer;
class Transform;
}  // namespace zv

namespace Assets::Scripts::Zorb_Jump {

// An enemy of the jump game. It hovers beside a platform and, while the character is within its
// vertical range, fires a shot at where the character is every cooldown. Touching it knocks the
// character out; landing on its top defeats it (it falls, upside down). A defeated enemy, or one
// the view has left behind, leaves play. Pooled by the spawner; each enemy pools its own shots.
class HqdEnemy final : public zv::Component {
public:
    static constexpr float ATTACK_COOLDOWN = 1.5f;
    static constexpr float kDefeatedSeconds = 2.0f;  // from defeat to leaving play
    static constexpr float kWindUpSeconds = 0.3f;    // the tell before each shot
    static constexpr float kHoverHeight = 0.15f;
    static constexpr float kHoverSeconds = 0.7f;

    // ---- scene data ----
    zv::Ref<zv::Transform> _projectileCreatorPosition;
    Common::ObjectPooler<HqdProjectile>::Template _projectile;
    float _attackCooldown = ATTACK_COOLDOWN;
    float _attackRange = 7.5f;  // largest vertical distance to the character at which it fires
    zv::LayerMask _triggerExcludeLayers;
    zv::Ref<zv::Rigidbody2D> _rigidbody;
    zv::Ref<zv::SpriteRenderer> _spriteRenderer;
    zv::Ref<zv::AudioSource> _audioSource;
    std::shared_ptr<zv::AudioClip> _shotSound, _defeatSound;

    bool IsAbleToAttack() const { return _isAbleToAttack; }
    const Common::ObjectPooler<HqdProjectile>& Pooler() const { return _pooler; }

    // Defeated: by the character landing on its top (true), or by the death zone (false).
    void TriggerCollision(bool isJumperCollide);

    void Awake() override;
    void OnEnable() override;
    void OnCollisionEnter2D(const zv::Collision2D& collision) override;
    void OnTriggerEnter2D(zv::Collider2D* other) override;

private:
    zv::Routine AttackLoop();
    bool IsInRange() const;
    void WindUp();
    void Fire();
    void Hover();

    Common::ObjectPooler<HqdProjectile> _pooler;
    bool _isAbleToAttack = false;
    zv::LayerMask _baseExcludeLayers;
    float _pictureScale = 1.0f;
};

}  // namespace Assets::Scripts::Zorb_Jump
