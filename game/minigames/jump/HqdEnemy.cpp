#include "game/minigames/jump/HqdEnemy.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/minigames/jump/DeathZone.h"
#include "game/minigames/jump/Jumper.h"

#include <cmath>

namespace Assets::Scripts::Zorb_Jump {

using Src::Scripts::Zorb_Jump::Jumper;

namespace {
constexpr std::int32_t kProjectiles = 3;
}  // namespace

void HqdEnemy::Awake() {
    _pooler = Common::ObjectPooler<HqdProjectile>(_projectile, kProjectiles);
    if (_rigidbody) _baseExcludeLayers = _rigidbody->excludeLayers();
    if (_spriteRenderer) _pictureScale = _spriteRenderer->transform()->localScale().x;
}

// The picture bobs gently over the enemy's still body.
void HqdEnemy::Hover() {
    zv::Transform* picture = _spriteRenderer->transform();
    zv::Tween::Kill(picture);
    picture->SetLocalPosition({});
    picture->SetLocalScale({_pictureScale, _pictureScale, 1.0f});
    zv::Tween::LocalMoveY(picture, kHoverHeight, kHoverSeconds)
        .SetEase(zv::Ease::InOutSine)
        .SetLoops(-1, zv::LoopType::Yoyo);
}

void HqdEnemy::OnEnable() {
    _isAbleToAttack = true;
    if (_spriteRenderer) {
        _spriteRenderer->SetFlipY(false);
        Hover();
    }
    if (_rigidbody) {
        _rigidbody->SetExcludeLayers(_baseExcludeLayers);
        _rigidbody->SetSimulated(true);
        _rigidbody->SetBodyType(zv::RigidbodyType2D::Static);
    }
    StartRoutine(AttackLoop());
}

// Runs while the enemy is active; a reused enemy starts a fresh one, so its first shot comes a
// whole cooldown after it appears. Just before it fires it winds up, so a watchful player sees
// the shot coming.
zv::Routine HqdEnemy::AttackLoop() {
    while (true) {
        co_await zv::WaitForSeconds{_attackCooldown - kWindUpSeconds};
        if (IsInRange()) WindUp();
        co_await zv::WaitForSeconds{kWindUpSeconds};
        if (IsInRange()) Fire();
    }
}

bool HqdEnemy::IsInRange() const {
    const Jumper* jumper = Jumper::Instance.Get();
    return _isAbleToAttack && jumper != nullptr && jumper->gameObject()->activeInHierarchy() &&
           std::abs(transform()->position().y - jumper->transform()->position().y) <= _attackRange;
}

void HqdEnemy::WindUp() {
    if (!_spriteRenderer) return;
    zv::Transform* picture = _spriteRenderer->transform();
    picture->SetLocalScale({_pictureScale, _pictureScale, 1.0f});
    zv::Tween::PunchScale(picture, zv::Vector3{0.25f, -0.2f, 0.0f} * _pictureScale, kWindUpSeconds, 4, 0.5f);
}

void HqdEnemy::Fire() {
    HqdProjectile* projectile = _pooler.GetFreeObject(false);
    if (projectile == nullptr) return;
    const zv::Transform* from = _projectileCreatorPosition ? _projectileCreatorPosition.Get() : transform();
    projectile->transform()->SetPosition(from->position());
    projectile->gameObject()->SetActive(true);
    projectile->SetupDirection(Jumper::Instance->transform()->position().xy());
    if (_audioSource && _shotSound) _audioSource->PlayOneShot(_shotSound);
}

// Touching a live enemy anywhere knocks the character out; a defeated one is harmless.
// (Its top is a platform of its own: a landing there arrives here too, through the body, and is
// no touch.)
void HqdEnemy::OnCollisionEnter2D(const zv::Collision2D& collision) {
    if (!_isAbleToAttack || collision.otherCollider->gameObject() != gameObject()) return;
    if (Jumper* jumper = collision.gameObject()->GetComponent<Jumper>()) jumper->TriggerCollision();
}

void HqdEnemy::OnTriggerEnter2D(zv::Collider2D* other) {
    if (other->GetComponent<DeathZone>() != nullptr) TriggerCollision(false);
}

void HqdEnemy::TriggerCollision(bool isJumperCollide) {
    if (!_isAbleToAttack) return;  // defeated already: it is on its way out
    if (isJumperCollide) {
        if (_rigidbody) _rigidbody->SetBodyType(zv::RigidbodyType2D::Dynamic);
        if (_spriteRenderer) _spriteRenderer->SetFlipY(true);
        if (auto* jumper = Jumper::Instance.Get()) jumper->PlaySound(_defeatSound);
    }
    _isAbleToAttack = false;
    if (_rigidbody) _rigidbody->SetExcludeLayers(_triggerExcludeLayers);
    // A routine of this enemy: it ends with the enemy, so it never reaches an enemy that the pool
    // has handed out again since.
    Invoke([this] { gameObject()->SetActive(false); }, kDefeatedSeconds);
}

}  // namespace Assets::Scripts::Zorb_Jump
