/*
 * Swings a value around its start and back. Startup reads the start once; Render maps eased
 * progress onto equal segments and blends between the Peak offsets at either end of the current
 * one. Each step sets start plus offset, so no error builds up.
 */
#include "engine/tween/PunchTweener.h"

#include "engine/core/Mathf.h"

#include <algorithm>
#include <cmath>

namespace zv {

// Vibrato 10 over 0.5 s makes 5 segments. The minimum of 2 also keeps Peak from dividing by zero.
PunchTweener::PunchTweener(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                           Vector3 punch, double duration, int vibrato, float elasticity)
    : TweenCore(duration, Ease::OutQuad),
      getter_(std::move(getter)),
      setter_(std::move(setter)),
      punch_(punch),
      elasticity_(elasticity),
      segments_(std::max(2, static_cast<int>(vibrato * duration))) {}

Vector3 PunchTweener::Peak(int j) const {
    if (j <= 0 || j >= segments_) return Vector3::Zero();
    // Swings shrink linearly; odd turning points are the swings out, even ones the swings back.
    const float strength = 1.0f - static_cast<float>(j - 1) / static_cast<float>(segments_ - 1);
    // With 5 segments, the strengths at points 1 to 4 are 1, 0.75, 0.5 and 0.25.
    return punch_ * (j % 2 == 1 ? strength : -strength * elasticity_);
}

void PunchTweener::Render(double t) {
    const LoopPoint point = Locate(t);
    if (point.progress >= 1.0) return setter_(start_);
    const float u =
        Easing::Evaluate(ease_, static_cast<float>(point.progress)) * static_cast<float>(segments_);
    // An overshooting ease can push u outside the segments.
    const int segment = std::clamp(static_cast<int>(u), 0, segments_ - 1);
    const float f = u - static_cast<float>(segment);
    // Sine-shaped between turning points: the motion slows into every turn.
    const float w = (1.0f - std::cos(f * Mathf::PI)) / 2.0f;
    const Vector3 from = Peak(segment);
    setter_(start_ + from + (Peak(segment + 1) - from) * w);
}

void PunchTweener::Release() {
    TweenCore::Release();
    getter_ = nullptr;
    setter_ = nullptr;
}

}  // namespace zv
