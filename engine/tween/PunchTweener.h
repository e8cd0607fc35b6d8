#pragma once

#include "engine/core/Vector3.h"
#include "engine/tween/TweenCore.h"

#include <functional>

namespace zv {

// A punch: the value swings out by `punch` from where it starts, oscillates around the start with
// shrinking swings, and comes back to it exactly. Vibrato is the number of swings per second (at
// least two in all); elasticity (0..1) is how far each swing back goes past the start, relative to
// the swing out.
class PunchTweener final : public TweenCore {
public:
    PunchTweener(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 punch,
                 double duration, int vibrato, float elasticity);

    void Release() override;

private:
    void Startup() override { start_ = getter_(); }
    void Render(double t) override;
    // Offset from the start at the j-th turning point (0 and segments_ are the start itself).
    Vector3 Peak(int j) const;

    std::function<Vector3()> getter_;
    std::function<void(Vector3)> setter_;
    Vector3 punch_;
    float elasticity_;
    int segments_;
    Vector3 start_;
};

}  // namespace zv
