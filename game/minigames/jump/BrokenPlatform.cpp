/*
 * Breaks the platform at most once per activation when the character lands on it. The collider's
 * trigger flag doubles as the broken state: the collision sets it, which also lets the character
 * through, and OnEnable clears it together with the halves' rotation and the body type.
 */
#include "game/minigames/jump/BrokenPlatform.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/Tween.h"
#include "game/minigames/jump/Jumper.h"

namespace Assets::Scripts::Zorb_Jump {

using Src::Scripts::Zorb_Jump::Jumper;

bool BrokenPlatform::IsBroken() const {
    return _collider && _collider->isTrigger();
}

void BrokenPlatform::OnEnable() {
    for (const auto& slice : _slices) {
        if (!slice) continue;
        // A break tween runs for 2 s and the platform can leave play sooner; one still running
        // would go on turning the mended half.
        zv::Tween::Kill(slice);
        slice->SetLocalEulerAngles({});
    }
    if (_collider) _collider->SetIsTrigger(false);
    if (_rigidbody) _rigidbody->SetBodyType(zv::RigidbodyType2D::Static);
}

void BrokenPlatform::OnCollisionEnter2D(const zv::Collision2D& collision) {
    Jumper* jumper = collision.gameObject()->GetComponent<Jumper>();
    if (jumper == nullptr || IsBroken()) return;
    if (_collider) _collider->SetIsTrigger(true);
    // Indexed like _slices: the left half turns to -90 degrees, the right one to 90, so their
    // inner ends swing downwards.
    constexpr float kAngles[2] = {-90.0f, 90.0f};
    for (size_t i = 0; i < _slices.size(); ++i) {
        if (_slices[i])
            zv::Tween::LocalRotate(_slices[i], {0.0f, 0.0f, kAngles[i]}, kBreakSeconds)
                .SetEase(zv::Ease::InQuad);
    }
    // A static body ignores gravity; only as a dynamic one can the pieces fall.
    if (_rigidbody) _rigidbody->SetBodyType(zv::RigidbodyType2D::Dynamic);
    jumper->PlaySound(_crackSound);
    // A routine of this platform: it stops if the platform leaves play sooner, so it never
    // reaches the platform once the pool has handed it out again.
    Invoke([this] { gameObject()->SetActive(false); }, kLifeAfterBreakSeconds);
}

}  // namespace Assets::Scripts::Zorb_Jump
