#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"

namespace zv {
class Rigidbody2D;
}

namespace Assets::Scripts::Zorb_Jump {

// An enemy's shot: it flies straight at the point where the character was when it was fired, at
// `_speed` units a second, and leaves play after `_lifeTime` seconds or when it hits the
// character (which is knocked out). Pooled by its enemy.
class HqdProjectile final : public zv::Component {
public:
    float _speed = 7.0f;
    float _lifeTime = 2.0f;
    zv::Ref<zv::Rigidbody2D> _rigidbody;

    bool IsAbleToMove() const { return _isAbleToMove; }
    // From its position towards the aimed point, not normalised.
    zv::Vector2 TargetPosition() const { return _targetPosition; }

    // Aims at `targetPosition` and launches. A point where the shot already is gives no
    // direction: the shot leaves play at once.
    void SetupDirection(zv::Vector2 targetPosition);

    void FixedUpdate() override;
    void OnDisable() override;
    void OnTriggerEnter2D(zv::Collider2D* other) override;

private:
    bool _isAbleToMove = false;
    zv::Vector2 _targetPosition;
};

}  // namespace Assets::Scripts::Zorb_Jump
