/*
 * Flies a shot along a fixed line once SetupDirection has stored the offset to its aimed point. A
 * launch flag gates the physics step; deactivation, by a hit or the timeout, clears it through
 * OnDisable, so a reused shot stays still until it is aimed again.
 */
#include "game/minigames/jump/HqdProjectile.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/minigames/jump/Jumper.h"

namespace Assets::Scripts::Zorb_Jump {

using Src::Scripts::Zorb_Jump::Jumper;

void HqdProjectile::SetupDirection(zv::Vector2 targetPosition) {
    _targetPosition = targetPosition - transform()->position().xy();
    if (_targetPosition.Normalized() == zv::Vector2{}) {
        zv::Log::Warning(
            "[HqdProjectile::SetupDirection] Aimed at its own position: no direction, not fired");
        gameObject()->SetActive(false);
        return;
    }
    _isAbleToMove = true;
    // A routine of this shot: it ends with the shot, so it never reaches a shot reused since.
    Invoke([this] { gameObject()->SetActive(false); }, _lifeTime);
}

void HqdProjectile::FixedUpdate() {
    if (!_isAbleToMove) return;
    // Normalising keeps the pace independent of how far away the target was: an offset of (3, 4)
    // becomes (0.6, 0.8), so at speed 7 the shot covers 4.2 and 5.6 units a second.
    const zv::Vector2 step = _targetPosition.Normalized() * (_speed * zv::Time::fixedDeltaTime());
    if (_rigidbody)
        _rigidbody->MovePosition(_rigidbody->position() + step);
    else
        transform()->SetPosition(transform()->position() + zv::Vector3{step.x, step.y, 0.0f});
}

void HqdProjectile::OnDisable() {
    _isAbleToMove = false;
}

void HqdProjectile::OnTriggerEnter2D(zv::Collider2D* other) {
    Jumper* jumper = other->GetComponent<Jumper>();
    if (jumper == nullptr) return;
    jumper->TriggerCollision();
    gameObject()->SetActive(false);
}

}  // namespace Assets::Scripts::Zorb_Jump
