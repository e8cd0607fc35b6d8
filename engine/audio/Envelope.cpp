/*
 * Gives a note's level by scaling whatever Held reached at the note's end down through the
 * release.
 */
#include "engine/audio/Envelope.h"

#include <algorithm>

namespace zv {

float Envelope::Held(double t) const {
    const double a = std::max(attack, kMinimumEdge);
    if (t < a) return static_cast<float>(t / a);
    if (t < a + decay) {
        const double x = 1.0 - (t - a) / decay;
        return sustain + (1.0f - sustain) * static_cast<float>(x * x);
    }
    return sustain;
}

float Envelope::Level(double t, double held) const {
    if (t < 0.0) return 0.0f;
    if (t < held) return Held(t);
    const double r = SafeRelease();
    if (t >= held + r) return 0.0f;
    const double x = 1.0 - (t - held) / r;
    // With the defaults, a note held 0.0025 s reaches 0.5; halfway through the release it is at
    // 0.5 × 0.25 = 0.125.
    return Held(held) * static_cast<float>(x * x);
}

}  // namespace zv
