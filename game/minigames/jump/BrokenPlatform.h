#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <array>
#include <memory>

namespace zv {
class BoxCollider2D;
class Rigidbody2D;
class Transform;
}  // namespace zv

namespace Assets::Scripts::Zorb_Jump {

// A platform that breaks under the character instead of bouncing it: the character falls through,
// the two halves swing down from their outer ends and the pieces fall, leaving play 3 s later.
// Pooled: activating it mends it.
class BrokenPlatform final : public zv::Component {
public:
    // The two halves, each turning about its outer end: [0] the left one, [1] the right one.
    std::array<zv::Ref<zv::Transform>, 2> _slices;
    zv::Ref<zv::BoxCollider2D> _collider;
    zv::Ref<zv::Rigidbody2D> _rigidbody;
    std::shared_ptr<zv::AudioClip> _crackSound;

    static constexpr float kBreakSeconds = 2.0f;
    static constexpr float kLifeAfterBreakSeconds = 3.0f;

    bool IsBroken() const;

    void OnEnable() override;
    void OnCollisionEnter2D(const zv::Collision2D& collision) override;
};

}  // namespace Assets::Scripts::Zorb_Jump
