#include "game/minigames/jump/Platform.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/minigames/jump/HqdEnemy.h"
#include "game/minigames/jump/Jumper.h"
#include "game/minigames/jump/Trampoline.h"

namespace Assets::Scripts::Zorb_Jump {

using Src::Scripts::Zorb_Jump::Jumper;

namespace {
// Upward speed (units per second) of a character that something else has just launched.
constexpr float kLaunched = 1.0f;
}  // namespace

void Platform::Awake() {
    if (PlatformType == Zorb_Jump::PlatformType::HQD)
        _hqdEnemy = gameObject()->GetComponentInParent<HqdEnemy>();
}

void Platform::OnEnable() {
    if (!_spriteRenderer) return;
    const bool moves = PlatformType == Zorb_Jump::PlatformType::Movement;
    _spriteRenderer->SetSprite(moves && _movementSprite ? _movementSprite : _defaultSprite);
}

void Platform::SetTrampoline(Trampoline* trampoline) {
    _trampoline = trampoline;
}

void Platform::Update() {
    if (PlatformType != Zorb_Jump::PlatformType::Movement) return;
    zv::Vector3 p = transform()->position();
    p.x += _movementDirection.x * _movementSpeed * zv::Time::deltaTime();
    if (p.x <= _leftBorder) _movementDirection = {1.0f, 0.0f, 0.0f};
    if (p.x >= _rightBorder) _movementDirection = {-1.0f, 0.0f, 0.0f};
    transform()->SetPosition(p);
}

void Platform::OnDisable() {
    if (PlatformType == Zorb_Jump::PlatformType::Trampoline && _trampoline) {
        _trampoline->gameObject()->SetActive(false);
        _trampoline.Reset();
    }
    if (PlatformType != Zorb_Jump::PlatformType::HQD) PlatformType = Zorb_Jump::PlatformType::Default;
}

// A landing: the character comes down onto the top. A brush against the side while falling is
// no landing, and a character already sent up by a trampoline in the same step keeps that jump.
void Platform::OnCollisionEnter2D(const zv::Collision2D& collision) {
    Jumper* jumper = collision.gameObject()->GetComponent<Jumper>();
    if (jumper == nullptr || collision.relativeVelocity.y >= 0.0f) return;
    if (collision.contactCount > 0 && collision.GetContact(0).normal.y > -0.5f) return;
    if (jumper->Rigidbody && jumper->Rigidbody->velocity().y > kLaunched) return;
    jumper->Jump(_forceJump, 1.0f);
    if (PlatformType == Zorb_Jump::PlatformType::HQD && _hqdEnemy) _hqdEnemy->TriggerCollision(true);
}

}  // namespace Assets::Scripts::Zorb_Jump
