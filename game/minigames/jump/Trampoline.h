#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/tween/TweenHandle.h"

#include <memory>

namespace Assets::Scripts::Zorb_Jump {

// A spring on a platform: the character coming down onto it is thrown about three platforms
// high, falling back faster, and the spring squashes and springs back. Pooled with its platform.
class Trampoline final : public zv::Component {
public:
    float _scaleSpeed = 0.3f;  // seconds of one squash
    float _forceJump = 27.0f;
    static constexpr float kGravityScale = 3.0f;
    static constexpr float kSideX = 0.6f;  // left or right of the platform's centre
    static constexpr float kHeight = 0.5f;
    std::shared_ptr<zv::AudioClip> _springSound;

    // To one side of its platform at random; a squash under way ends at once.
    void ChangeTrampolineSide();

    void OnTriggerEnter2D(zv::Collider2D* other) override;

private:
    void CompleteTweens();

    zv::TweenHandle _scaleTween, _moveTween;
};

}  // namespace Assets::Scripts::Zorb_Jump
