#pragma once

#include <cstdint>

namespace zv {

// The standard easing curves: how a tween's progress (0 to 1) maps to the share of the change applied.
enum class Ease : std::int32_t {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

struct Easing {
    // The eased value of progress t; t is clamped to 0..1, and 0 and 1 map exactly to 0 and 1.
    // Elastic and Back curves overshoot in between.
    static float Evaluate(Ease ease, float t);
};

}  // namespace zv
