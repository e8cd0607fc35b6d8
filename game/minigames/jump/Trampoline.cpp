/*
 * Throws the jumper that enters the trigger and plays the squash as two tweens, on scale and
 * height, which both end before the spring is moved or squashed again.
 */
#include "game/minigames/jump/Trampoline.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tween.h"
#include "game/minigames/jump/Jumper.h"

namespace Assets::Scripts::Zorb_Jump {

using Src::Scripts::Zorb_Jump::Jumper;

void Trampoline::ChangeTrampolineSide() {
    // The move tween also writes the local height, so it has to end before the new position is
    // set.
    CompleteTweens();
    const float x = zv::Random::Range(0, 2) == 0 ? kSideX : -kSideX;
    transform()->SetLocalPosition({x, kHeight, 0.0f});
}

void Trampoline::CompleteTweens() {
    _scaleTween.Complete();
    _moveTween.Complete();
}

void Trampoline::OnTriggerEnter2D(zv::Collider2D* other) {
    Jumper* jumper = other->GetComponent<Jumper>();
    if (jumper == nullptr || jumper->IsKnockedOut()) return;
    jumper->Jump(_forceJump, kGravityScale);
    jumper->PlaySound(_springSound);
    CompleteTweens();
    // At the default 0.3 s a loop, down and back takes 0.6 s.
    _scaleTween = zv::Tween::ScaleY(transform(), 0.1f, _scaleSpeed).SetLoops(2, zv::LoopType::Yoyo);
    _moveTween = zv::Tween::LocalMoveY(transform(), 0.0f, _scaleSpeed).SetLoops(2, zv::LoopType::Yoyo);
}

}  // namespace Assets::Scripts::Zorb_Jump
