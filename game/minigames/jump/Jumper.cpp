/*
 * Steers the character, launches it and knocks it out. FixedUpdate turns the tilt into sideways
 * speed and picks the layers to pass through, while platforms call Jump on landing.
 * TriggerCollision clears _isInputAble, which stops steering, layer switching and jumps together,
 * so the gravity and excluded layers it sets stay in force during the fall.
 */
#include "game/minigames/jump/Jumper.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/minigames/frame/MiniGameControls.h"
#include "game/minigames/jump/CameraFollow.h"
#include "game/minigames/jump/DeathZone.h"
#include "game/minigames/jump/JumpLayers.h"

#include <algorithm>

namespace Assets::Src::Scripts::Zorb_Jump {

using Assets::Scripts::Zorb_Jump::DeathZone;
using Assets::Scripts::Zorb_Jump::JumpLayers;

zv::Ref<Jumper> Jumper::Instance;

void Jumper::Awake() {
    if (Instance && Instance.Get() != this) {
        zv::Object::Destroy(gameObject());
        return;
    }
    Instance = this;
}

void Jumper::OnDestroy() {
    // A duplicate being destroyed must not clear the reference to the character that stays.
    if (Instance.Get() == this) Instance.Reset();
}

void Jumper::FixedUpdate() {
    if (!_isInputAble || !Rigidbody) return;
    Steer();
    // One-way platforms: rising (or at the top of a jump) the character passes through them, so
    // it meets them only on the way down.
    const zv::LayerMask passed =
        Rigidbody->velocity().y >= 0.0f ? JumpLayers::Mask(JumpLayers::Platform) : zv::LayerMask::Nothing();
    if (Rigidbody->excludeLayers() != passed) Rigidbody->SetExcludeLayers(passed);
}

void Jumper::Steer() {
    const float tilt = Assets::Scripts::Games::MiniGameControls::Tilt(kMaxTilt);
    // With a 0.02 s step the tilt moves by at most 0.06, so 0 to 0.4 takes seven steps and a full
    // reversal fourteen.
    horizontal = zv::Mathf::MoveTowards(horizontal, tilt, kTiltRate * zv::Time::fixedDeltaTime());
    Rigidbody->SetVelocityX(horizontal * kSteeringSpeed);
    // At zero the flip is left alone, so the character keeps facing the way it last moved.
    if (_spriteRenderer && horizontal != 0.0f) _spriteRenderer->SetFlipX(horizontal < 0.0f);
}

// No wrap-around: the character stops at the field's edges.
void Jumper::Update() {
    const zv::Vector3 p = transform()->position();
    const float x = std::clamp(p.x, kLeftLimit, kRightLimit);
    if (x != p.x || p.z != 0.0f) transform()->SetPosition({x, p.y, 0.0f});
}

void Jumper::Jump(float jumpForce, float jumpSpeed) {
    if (!_isInputAble || !Rigidbody) return;
    // Replacing the velocity makes the launch speed independent of the fall before it; the
    // sideways part comes back from `horizontal` at the next Steer.
    Rigidbody->SetVelocity({0.0f, jumpForce});
    Rigidbody->SetGravityScale(jumpSpeed);
    PlaySound(_jumpSound);
    Squash();
}

// The picture stretches as it leaves the platform and settles back.
void Jumper::Squash() {
    if (!_spriteRenderer) return;
    zv::Transform* picture = _spriteRenderer->transform();
    // A punch still running is ended first, so quick bounces do not stack their stretches.
    zv::Tween::Kill(picture, true);
    zv::Tween::PunchScale(picture, {-0.18f, 0.22f, 0.0f}, 0.35f, 6, 0.6f);
}

void Jumper::TriggerCollision() {
    // Later hits stop here, so the flip and the sound happen once.
    if (!_isInputAble) return;
    _isInputAble = false;
    if (Rigidbody) {
        Rigidbody->SetGravityScale(kKnockedOutGravityScale);
        Rigidbody->SetExcludeLayers(_triggerExcludeLayers);
    }
    if (_spriteRenderer) _spriteRenderer->SetFlipY(true);
    PlaySound(_hitSound);
}

void Jumper::OnTriggerEnter2D(zv::Collider2D* other) {
    const DeathZone* zone = other->GetComponent<DeathZone>();
    if (zone == nullptr) return;
    // Not gated by _isInputAble: a missed platform and a knockout both end the game here.
    if (CameraFollow* frame = zone->Frame()) frame->GameOver();
}

void Jumper::PlayerOff() {
    gameObject()->SetActive(false);
}

void Jumper::PlaySound(const std::shared_ptr<zv::AudioClip>& clip) {
    if (_audioSource && clip) _audioSource->PlayOneShot(clip);
}

}  // namespace Assets::Src::Scripts::Zorb_Jump
