#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/LayerMask.h"

#include <memory>

namespace zv {
class AudioSource;
class Rigidbody2D;
class SpriteRenderer;
}  // namespace zv

namespace Assets::Src::Scripts::Zorb_Jump {

// The character of the jump game: it bounces from platform to platform and is steered sideways
// by tilting the phone (on a desktop the ←/→ and A/D keys tilt it, see MiniGameControls). It
// passes up through platforms and lands on them on the way down. A hit by an enemy or a shot
// knocks it out: it turns upside down and falls through everything to the death zone.
// Units: world units and seconds.
class Jumper final : public zv::Component {
public:
    // The character of the running scene; a second one destroys itself.
    static zv::Ref<Jumper> Instance;

    // ---- scene data ----
    zv::Ref<zv::Rigidbody2D> Rigidbody;
    // The brawler's picture: it faces the way the character moves (a flip, the body never turns)
    // and turns upside down when knocked out.
    zv::Ref<zv::SpriteRenderer> _spriteRenderer;
    zv::Ref<zv::AudioSource> _audioSource;
    std::shared_ptr<zv::AudioClip> _jumpSound, _hitSound;
    // What the character ignores once knocked out (everything but the death zone).
    zv::LayerMask _triggerExcludeLayers;

    // The last steering input, -kMaxTilt to kMaxTilt.
    float horizontal = 0.0f;
    bool _isInputAble = true;

    // The tilt that gives the full sideways speed: a phone tilted about 24° (or a held key)
    // moves the character at kMaxTilt × kSteeringSpeed = 12 units a second. The steering eases
    // towards the tilt at kTiltRate a second: a held key reaches full speed in about a tenth of a
    // second, and the character stops as quickly when it is let go.
    static constexpr float kMaxTilt = 0.4f;
    static constexpr float kTiltRate = 3.0f;
    static constexpr float kSteeringSpeed = 30.0f;
    static constexpr float kLeftLimit = -7.24f;
    static constexpr float kRightLimit = 7.24f;
    static constexpr float kKnockedOutGravityScale = 3.0f;

    // Leaves upwards at `jumpForce` units a second with gravity × `jumpSpeed`. A knocked-out
    // character does not jump.
    void Jump(float jumpForce, float jumpSpeed);
    // Hit by an enemy or a shot: no more steering, upside down, falling through everything.
    void TriggerCollision();
    // Takes the character out of the scene (at game over).
    void PlayerOff();
    void PlaySound(const std::shared_ptr<zv::AudioClip>& clip);
    bool IsKnockedOut() const { return !_isInputAble; }

    void Awake() override;
    void OnDestroy() override;
    void FixedUpdate() override;
    void Update() override;
    void OnTriggerEnter2D(zv::Collider2D* other) override;

private:
    void Steer();
    void Squash();
};

}  // namespace Assets::Src::Scripts::Zorb_Jump
